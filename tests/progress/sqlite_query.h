// Reading a history file back as a test sees it: each row of a query as texts, through a
// connection of the test's own, as a second program would.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

// The rows of `sql`, each column as text ("NULL" for a null). Fails the test on an error.
Rows Query(const std::filesystem::path& file, const std::string& sql);

// A connection held open for a test: to lock the file, or to build a file by hand.
class OtherConnection {
  public:
    explicit OtherConnection(const std::filesystem::path& file);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;
    int Run(const std::string& sql);
    sqlite3* get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};
