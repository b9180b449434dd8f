// Writes the program's three sounds into the folder given as the argument, as small 16-bit
// PCM mono WAV files at 22050 Hz: ding.wav, a short bright bell for a right key; uhoh.wav, a
// soft falling pair of notes for a wrong one; tada.wav, a rising arpeggio ending on a held
// chord for a finished line. Plain C++, so the sounds can be rebuilt anywhere.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.5;  // about -6 dBFS: friendly on headphones turned up loud

using Samples = std::vector<double>;

struct Partial {
    double multiple;  // of the note's frequency
    double weight;
};

struct Note {
    double frequency;
    double start;    // seconds from the beginning of the sound
    double length;   // seconds, release included
    double attack;   // seconds of rise from silence
    double decay;    // time constant of the fundamental's fall; 0 holds the level
    double release;  // seconds of fade at the end, so the note stops without a click
    double level;
    std::vector<Partial> partials;
};

// Higher partials fade faster, as on a struck bell or a plucked string.
double PartialDecay(const Note& note, const Partial& partial, double t) {
    if (note.decay <= 0) return 1.0;
    return std::exp(-t * partial.multiple / note.decay);
}

double Envelope(const Note& note, double t) {
    double gain = 1.0;
    if (t < note.attack) gain *= std::sin(0.5 * kPi * t / note.attack);
    const double untilEnd = note.length - t;
    if (untilEnd < note.release) gain *= std::sin(0.5 * kPi * untilEnd / note.release);
    return gain;
}

void AddNote(Samples& out, const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * kRate);
    const auto count = static_cast<std::size_t>(note.length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double value = 0;
        for (const Partial& partial : note.partials) {
            value += partial.weight * PartialDecay(note, partial, t) *
                     std::sin(2 * kPi * note.frequency * partial.multiple * t);
        }
        out[first + i] += note.level * Envelope(note, t) * value;
    }
}

void Normalize(Samples& samples) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest == 0) return;
    for (double& s : samples) s *= kPeak / loudest;
}

Samples Ding() {
    Samples out;
    // 2.76 is a bell's inharmonic partial: it makes the tone shimmer rather than beep.
    AddNote(out, {1318.5, 0, 0.2, 0.003, 0.08, 0.03, 1.0, {{1, 1.0}, {2, 0.35}, {2.76, 0.2}}});
    return out;
}

Samples UhOh() {
    Samples out;
    const std::vector<Partial> soft{{1, 1.0}, {2, 0.2}, {3, 0.05}};
    AddNote(out, {392.0, 0.0, 0.17, 0.02, 0, 0.05, 1.0, soft});   // G4: "uh"
    AddNote(out, {329.6, 0.2, 0.2, 0.02, 0.5, 0.08, 0.9, soft});  // E4: "oh"
    return out;
}

Samples TaDa() {
    Samples out;
    const std::vector<Partial> bright{{1, 1.0}, {2, 0.45}, {3, 0.25}, {4, 0.1}};
    const double arpeggio[] = {523.25, 659.26, 783.99};  // C5 E5 G5
    for (int i = 0; i < 3; ++i) {
        AddNote(out, {arpeggio[i], 0.09 * i, 0.3, 0.008, 0.5, 0.1, 0.6, bright});
    }
    for (double frequency : {523.25, 659.26, 783.99, 1046.5}) {  // held C major chord
        AddNote(out, {frequency, 0.3, 0.85, 0.01, 1.5, 0.3, 0.5, bright});
    }
    return out;
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::filesystem::path& path, Samples samples) {
    Normalize(samples);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);         // size of the format chunk
    PutLittleEndian(out, 1, 2);          // PCM
    PutLittleEndian(out, 1, 2);          // mono
    PutLittleEndian(out, kRate, 4);      // frames per second
    PutLittleEndian(out, kRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);          // bytes per frame
    PutLittleEndian(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767.0));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    struct Sound {
        const char* name;
        Samples samples;
    };
    const Sound sounds[] = {{"ding.wav", Ding()}, {"uhoh.wav", UhOh()}, {"tada.wav", TaDa()}};
    for (const Sound& sound : sounds) {
        if (!WriteWav(folder / sound.name, sound.samples)) {
            std::cerr << "make_sounds: cannot write " << (folder / sound.name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
