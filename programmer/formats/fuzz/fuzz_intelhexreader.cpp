// libFuzzer target for the Intel HEX reader (checks in readerfuzzcheck.h).
#include "formats/fuzz/readerfuzzcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return readerfuzz::run(ImageFormat::IntelHex, data, size);
}
