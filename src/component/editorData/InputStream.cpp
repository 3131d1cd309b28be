/*
 * Decodes numbers, texts and lists from a block of bytes, and turns bad input into one lasting
 * failure instead of an error at each call. The value readers take their bytes through
 * `ReadBytes`, which hands out the full number asked for or none, and join them into an integer.
 * `fail` moves the cursor to the end, so later reads run into the same length check and come out
 * as zero or empty. `readRecordFile` wraps a parser around this and judges the outcome when it is
 * done.
 */
#include "component/editorData/InputStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "engine/base/Log.h"
#include "engine/io/FileSystem.h"

namespace cc {
namespace {

// The bytes 0x01 0x2C give 1 * 256 + 44 = 300, and an empty range gives 0, which is how a failed
// read becomes zero. The cast to an unsigned byte matters: a negative char would set the higher
// bits of the sum.
template <class Iterator>
std::uint64_t joinBytes(Iterator mostSignificant, Iterator end) {
    return std::accumulate(mostSignificant, end, std::uint64_t{0},
                           [](std::uint64_t high, char low) { return high << 8 | static_cast<std::uint8_t>(low); });
}

template <class Integer>
Integer readBigEndian(InputStream& stream) {
    const auto bytes = stream.ReadBytes(sizeof(Integer));
    return static_cast<Integer>(joinBytes(bytes.begin(), bytes.end()));
}

// Walking backwards puts the last byte first, so 0x2C 0x01 also gives 300.
template <class Integer>
Integer readLittleEndian(InputStream& stream) {
    const auto bytes = stream.ReadBytes(sizeof(Integer));
    return static_cast<Integer>(joinBytes(bytes.rbegin(), bytes.rend()));
}

}  // namespace

// `bytes_` views `owned_`, so `owned_` has to be declared, and thus built, before it.
InputStream::InputStream(const std::string& path)
    : owned_(engine::FileSystem::instance().read(path).value_or("")), bytes_(owned_) {}

InputStream::InputStream(const void* bytes, std::size_t size) : bytes_(static_cast<const char*>(bytes), size) {}

void InputStream::fail() {
    failed_ = true;
    cursor_ = bytes_.size();
}

std::int8_t InputStream::ReadInt8() {
    return readBigEndian<std::int8_t>(*this);
}

std::uint8_t InputStream::ReadUInt8() {
    return readBigEndian<std::uint8_t>(*this);
}

bool InputStream::ReadBool() {
    return ReadUInt8() == 1;
}

std::int16_t InputStream::ReadInt16() {
    return readLittleEndian<std::int16_t>(*this);
}

std::int32_t InputStream::ReadInt32() {
    return readLittleEndian<std::int32_t>(*this);
}

std::int64_t InputStream::ReadInt64() {
    return readLittleEndian<std::int64_t>(*this);
}

std::int16_t InputStream::ReadJInt16() {
    return readBigEndian<std::int16_t>(*this);
}

std::uint16_t InputStream::ReadJUInt16() {
    return readBigEndian<std::uint16_t>(*this);
}

std::int32_t InputStream::ReadJInt32() {
    return readBigEndian<std::int32_t>(*this);
}

std::uint32_t InputStream::ReadJUInt32() {
    return readBigEndian<std::uint32_t>(*this);
}

std::int64_t InputStream::ReadJInt64() {
    return readBigEndian<std::int64_t>(*this);
}

float InputStream::ReadJFloat() {
    // Read in its own statement because the byte must come before the int32. A byte of 2 and an
    // int32 of 314 give 3.14; on a failed stream this is 0 / 1.
    const auto divisor = static_cast<float>(std::pow(10.0, ReadUInt8()));
    return static_cast<float>(ReadJInt32()) / divisor;
}

float InputStream::ReadHundredths() {
    return static_cast<float>(ReadJInt32()) / 100.0f;
}

std::size_t InputStream::ReadCount(std::size_t bytesEach) {
    return checkCount(ReadJInt16(), bytesEach);
}

std::size_t InputStream::checkCount(std::int64_t count, std::size_t bytesEach) {
    // Dividing what is left avoids an overflow in count * bytesEach. With 10 bytes left and 4
    // bytes each, 2 entries pass and 3 fail. A `bytesEach` of 0 lifts the upper limit, for entries
    // that may take no bytes.
    if (count < 0 || (bytesEach > 0 && static_cast<std::size_t>(count) > remaining() / bytesEach)) fail();
    return failed_ ? 0 : static_cast<std::size_t>(count);
}

// The 0 given on failure is a usable index only if the table has an entry, so a caller that
// indexes at once must rule out a size of 0.
std::size_t InputStream::checkIndex(std::int64_t index, std::size_t size) {
    if (index < 0 || static_cast<std::size_t>(index) >= size) fail();
    return failed_ ? 0 : static_cast<std::size_t>(index);
}

std::string InputStream::ReadStringUTF8() {
    return std::string(ReadBytes(ReadCount()));
}

std::string InputStream::ReadEncryptStringUTF8() {
    const auto length = ReadCount();
    Skip(1);
    const auto mask = ReadInt8();
    std::string text(ReadBytes(length));
    // XOR with the mask restores the text: 0x49 under mask 0x01 becomes 0x48, an "H".
    for (char& byte : text) byte = static_cast<char>(byte ^ mask);
    return text;
}

void InputStream::ReadInt8Array(std::vector<std::int8_t>& values) {
    read(values.data(), values.size());
}

void InputStream::ReadUInt8Array(std::vector<std::uint8_t>& values) {
    read(values.data(), values.size());
}

std::vector<std::int16_t> InputStream::ReadArray1Int16() {
    return ReadList([this] { return ReadJInt16(); });
}

std::vector<std::vector<std::int16_t>> InputStream::ReadArray2Int16() {
    return ReadList([this] { return ReadArray1Int16(); });
}

std::vector<std::int32_t> InputStream::ReadArray1Int32() {
    return ReadList([this] { return ReadJInt32(); });
}

std::vector<std::vector<std::int32_t>> InputStream::ReadArray2Int32() {
    return ReadList([this] { return ReadArray1Int32(); });
}

std::string_view InputStream::ReadBytes(std::size_t count) {
    if (count > remaining()) {
        fail();
        return {};
    }
    const auto bytes = bytes_.substr(cursor_, count);
    cursor_ += count;
    return bytes;
}

void InputStream::read(void* destination, std::size_t count) {
    const auto bytes = ReadBytes(count);
    auto* const target = static_cast<char*>(destination);
    // Whatever was not copied is zeroed, so a failed read leaves zeros and not old contents.
    std::fill(std::copy(bytes.begin(), bytes.end(), target), target + count, '\0');
}

void InputStream::Skip(std::int64_t count) {
    // A negative count moves back, at most to the first byte. The test of `failed_` stops such a
    // move from pulling the cursor off the end and bringing a failed stream back to life.
    if (failed_ || count < -static_cast<std::int64_t>(cursor_) || count > static_cast<std::int64_t>(remaining())) {
        fail();
        return;
    }
    cursor_ = static_cast<std::size_t>(static_cast<std::int64_t>(cursor_) + count);
}

void InputStream::reset() {
    cursor_ = 0;
    failed_ = false;
}

bool readRecordFile(const std::string& path, const std::function<void(InputStream&)>& parse) {
    InputStream stream(path);
    if (stream.valid()) parse(stream);
    // Bytes left over after parsing do not count as a failure.
    if (stream.valid() && !stream.failed()) return true;
    engine::logError("LoadFile :{} Failed!", path);
    return false;
}

}  // namespace cc
