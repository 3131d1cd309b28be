#include "pack/sounds/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace pack {
namespace {

constexpr std::size_t kFrameSamples = 1152;
constexpr int kVariableBitrateQuality = 3;

using Bytes = std::vector<unsigned char>;

void require(bool encoderSucceeded) {
    if (!encoderSucceeded) throw std::runtime_error("a sound could not be encoded");
}

Bytes encode(const Stereo& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
    auto* const lame = owner.get();
    require(lame);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, kVariableBitrateQuality);
    require(lame_init_params(lame) >= 0);

    // The worst case, as the encoder's manual gives it, and as much again for flushing.
    constexpr std::size_t kSpareBytes = 2 * 7200;
    Bytes file(sound.size() * 5 / 4 + kSpareBytes);
    const int room = static_cast<int>(file.size());
    const int body = lame_encode_buffer_ieee_float(lame, sound.left.data(), sound.right.data(),
                                                   static_cast<int>(sound.size()), file.data(), room);
    require(body >= 0);
    const int rest = lame_encode_flush(lame, file.data() + body, room - body);
    require(rest >= 0);
    file.resize(static_cast<std::size_t>(body + rest));
    // The first frame was left blank for the header, which can only be known now.
    lame_get_lametag_frame(lame, file.data(), file.size());
    return file;
}

/// A loop with one frame of its end put before it, and one of its start after it.
Samples withRunUp(const Samples& loop) {
    Samples longer(loop.size() + 2 * kFrameSamples);
    const auto start = loop.size() - kFrameSamples % loop.size();
    for (std::size_t i = 0; i < longer.size(); ++i) longer[i] = loop[(start + i) % loop.size()];
    return longer;
}

std::uint16_t crc16(const Bytes& bytes, std::size_t count) {
    constexpr std::uint16_t kPolynomial = 0xA001;
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ kPolynomial : crc >> 1;
    }
    return crc;
}

/// Adds the run-up to the header's two 12-bit counts of samples that a decoder drops, at the start and at the end.
void hideRunUp(Bytes& file) {
    constexpr std::size_t kCountsAt = 177, kChecksumAt = 190;
    std::size_t counts =
        std::size_t{file[kCountsAt]} << 16 | std::size_t{file[kCountsAt + 1]} << 8 | file[kCountsAt + 2];
    counts += kFrameSamples << 12 | kFrameSamples;
    for (std::size_t i = 0; i < 3; ++i) file[kCountsAt + i] = static_cast<unsigned char>(counts >> 8 * (2 - i));

    const auto checksum = crc16(file, kChecksumAt);
    file[kChecksumAt] = static_cast<unsigned char>(checksum >> 8);
    file[kChecksumAt + 1] = static_cast<unsigned char>(checksum);
}

}  // namespace

std::string encodeMp3(const Stereo& sound, Ending ending) {
    // An encoder smears a sudden start or stop, which would click at the seam; so it is never shown a loop's ends.
    auto file = ending == Ending::Loops ? encode({withRunUp(sound.left), withRunUp(sound.right)}) : encode(sound);
    if (ending == Ending::Loops) hideRunUp(file);
    return {file.begin(), file.end()};
}

}  // namespace pack
