/*
 * Turns encoded or raw picture bytes into the RGBA buffer m_data and writes that buffer back out
 * as PNG. A file is read whole and handed to initWithImageData, which picks a decoder from the
 * leading bytes; sheet textures are unpacked first and then take the raw-data path. The PNG and
 * JPEG decoders both consult sizeAllowed once the header is parsed and before pixels are
 * allocated. A PNG failure or a refused size leaves an earlier picture in place, while a libjpeg
 * error jumps back into decodeJPEG and empties it.
 */
#include "CCImage.h"

#include <png.h>
#include <stdio.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "CCFileUtils.h"
#include "CCLog.h"
#include "CCZPVRDecoder.h"

namespace {

const unsigned char kPNGSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
const unsigned char kJPEGSignature[] = {0xff, 0xd8, 0xff};

// The length is tested first, so memcmp cannot read past a buffer shorter than the signature.
bool startsWith(const unsigned char* data, size_t dataLen, const unsigned char* signature, size_t signatureLen)
{
    return dataLen >= signatureLen && std::memcmp(data, signature, signatureLen) == 0;
}

// base must stay the first member: libjpeg only knows the jpeg_error_mgr pointer, and
// jpegErrorExit casts that same address back to reach jump.
struct JPEGErrorManager {
    jpeg_error_mgr base;
    jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this logs the reason and jumps to the
// setjmp in decodeJPEG.
void jpegErrorExit(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    CCLog("CCImage: cannot decode the JPEG data: %s", message);
    longjmp(reinterpret_cast<JPEGErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings about recoverable damage are not worth a log line per image.
void jpegOutputMessage(j_common_ptr) {}

// Adding 127 before the division rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100.
unsigned char scaleByAlpha(unsigned char value, unsigned char alpha)
{
    return static_cast<unsigned char>((value * alpha + 127) / 255);
}

// Approximate inverse of scaleByAlpha; alpha must not be 0. Rounding loses a little: 100 at alpha
// 128 gives (25500 + 64) / 128 = 199, where the source may have been 200. A colour byte above its
// alpha would exceed 255, hence the clamp.
unsigned char divideByAlpha(unsigned char value, unsigned char alpha)
{
    unsigned int straight = (value * 255u + alpha / 2) / alpha;
    return static_cast<unsigned char>(straight > 255 ? 255 : straight);
}

}  // namespace

bool CCImage::initWithImageFile(const char* path)
{
    std::string content;
    if (!path || !CCFileUtils::sharedFileUtils()->readFile(path, content)) {
        CCLog("CCImage: cannot read %s", path ? path : "(null)");
        return false;
    }
    // A decoding failure logs its own reason first; the line below then adds which file it was.
    if (!initWithImageData(reinterpret_cast<const unsigned char*>(content.data()), content.size())) {
        CCLog("CCImage: cannot decode %s", path);
        return false;
    }
    return true;
}

bool CCImage::initWithImageData(const unsigned char* data, size_t dataLen)
{
    if (!data) return false;
    if (startsWith(data, dataLen, kPNGSignature, sizeof(kPNGSignature))) return decodePNG(data, dataLen);
    if (startsWith(data, dataLen, kJPEGSignature, sizeof(kJPEGSignature))) return decodeJPEG(data, dataLen);
    if (CCZPVRDecoder::looksLike(data, dataLen)) {
        std::vector<unsigned char> rgba;
        int width = 0, height = 0;
        std::string error;
        if (!CCZPVRDecoder::decode(data, dataLen, &rgba, &width, &height, &error)) {
            CCLog("CCImage: %s", error.c_str());
            return false;
        }
        // The decoded sheet is flagged as premultiplied, and its size is checked once more against
        // the buffer length.
        return initWithRawData(rgba.data(), rgba.size(), width, height, 8, true);
    }
    CCLog("CCImage: the data is neither PNG, JPEG nor a compressed sheet texture");
    return false;
}

bool CCImage::initWithRawData(const unsigned char* data, size_t dataLen, int width, int height,
                              int bitsPerComponent, bool premultiplied)
{
    // The factors are widened to size_t before multiplying, so the product is not computed in int.
    // Bytes beyond width * height * 4 are ignored.
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8 ||
        dataLen < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        CCLog("CCImage: raw data must be %dx%d RGBA with 8 bits per component", width, height);
        return false;
    }
    m_width = width;
    m_height = height;
    m_data.assign(data, data + static_cast<size_t>(width) * height * 4);
    // The alpha bytes are not inspected, so raw data counts as having alpha even when each pixel
    // is opaque.
    m_hasAlpha = true;
    m_premultiplied = premultiplied;
    return true;
}

bool CCImage::sizeAllowed(const char* format, unsigned long width, unsigned long height)
{
    // Both limits matter: 16384 x 4096 is exactly kMaxPixels and passes, while 16384 x 16384
    // passes the side test but has four times too many pixels. The product is taken in 64 bits.
    if (width == 0 || height == 0 || width > static_cast<unsigned long>(kMaxSide) ||
        height > static_cast<unsigned long>(kMaxSide) ||
        static_cast<unsigned long long>(width) * height > static_cast<unsigned long long>(kMaxPixels)) {
        CCLog("CCImage: a %s of %lu x %lu pixels is refused; a picture is at most %d pixels a side and %lld in all",
              format, width, height, kMaxSide, kMaxPixels);
        return false;
    }
    return true;
}

bool CCImage::decodePNG(const unsigned char* data, size_t dataLen)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, dataLen)) {
        CCLog("CCImage: cannot decode the PNG data: %s", image.message);
        return false;
    }
    if (!sizeAllowed("PNG", image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Every row is a filter byte and at least one bit a pixel, and deflate packs at most 1032 bytes into one.
    const unsigned long long leastRows = static_cast<unsigned long long>(image.height) * (1 + (image.width + 7) / 8);
    // For 8192 x 8192 the least size is 8192 * 1025 = 8396800 bytes, so fewer than 8137 bytes of
    // data are refused here, before the 256 MB pixel buffer is allocated.
    if (leastRows > static_cast<unsigned long long>(dataLen) * 1032) {
        CCLog("CCImage: a PNG of %u x %u pixels in %zu bytes is damaged: the rows cannot fit", image.width,
              image.height, dataLen);
        png_image_free(&image);
        return false;
    }
    // Must be read before format is overwritten on the next line, which asks libpng to convert
    // whatever the source holds to RGBA.
    bool sourceHasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        CCLog("CCImage: cannot decode the PNG data: %s", image.message);
        png_image_free(&image);
        return false;
    }
    // Members change only after a complete read, so a damaged PNG does not disturb the picture
    // held before.
    m_data.swap(pixels);
    m_width = static_cast<int>(image.width);
    m_height = static_cast<int>(image.height);
    m_hasAlpha = sourceHasAlpha;
    if (m_hasAlpha) premultiply();
    m_premultiplied = true;
    return true;
}

bool CCImage::decodeJPEG(const unsigned char* data, size_t dataLen)
{
    jpeg_decompress_struct cinfo;
    JPEGErrorManager error;
    cinfo.err = jpeg_std_error(&error.base);
    error.base.error_exit = jpegErrorExit;
    error.base.output_message = jpegOutputMessage;
    // Has to be armed before the first libjpeg call that can fail. An error in any later call
    // lands here with a nonzero value, and the half-filled picture is dropped.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&cinfo);
        m_data.clear();
        m_width = m_height = 0;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(dataLen));
    jpeg_read_header(&cinfo, TRUE);
    if (!sizeAllowed("JPEG", cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // jpeg_read_header sets a default output colour space, so the choice goes after it and before
    // jpeg_start_decompress, which fixes the output size and conversion.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    m_width = static_cast<int>(cinfo.output_width);
    m_height = static_cast<int>(cinfo.output_height);
    // Filling with 255 supplies the alpha bytes; the loop below copies just the three colour bytes
    // of each pixel.
    m_data.assign(static_cast<size_t>(m_width) * m_height * 4, 255);
    // This one-row buffer belongs to the decompressor's image pool and is released with it, so no
    // separate free is needed.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * 3, 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Computed before the read, because jpeg_read_scanlines advances output_scanline.
        unsigned char* out = &m_data[static_cast<size_t>(cinfo.output_scanline) * m_width * 4];
        jpeg_read_scanlines(&cinfo, row, 1);
        for (int x = 0; x < m_width; ++x) std::memcpy(out + x * 4, row[0] + x * 3, 3);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    m_hasAlpha = false;
    m_premultiplied = true;
    return true;
}

void CCImage::premultiply()
{
    // Fully transparent pixels end up with colour 0, so their original colour cannot be recovered
    // by saveToFile.
    for (size_t i = 0; i + 3 < m_data.size(); i += 4) {
        unsigned char alpha = m_data[i + 3];
        for (size_t c = 0; c < 3; ++c) m_data[i + c] = scaleByAlpha(m_data[i + c], alpha);
    }
}

bool CCImage::saveToFile(const char* path) const
{
    if (!path || m_data.empty()) return false;
    std::vector<unsigned char> pixels;
    pixels.reserve(m_data.size());
    for (size_t i = 0; i + 3 < m_data.size(); i += 4) {
        unsigned char alpha = m_data[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            unsigned char value = m_data[i + c];
            // Alpha 0 is left alone because divideByAlpha would divide by zero. Straight or opaque
            // pixels are copied unchanged.
            pixels.push_back(m_hasAlpha && m_premultiplied && alpha > 0 ? divideByAlpha(value, alpha) : value);
        }
        if (m_hasAlpha) pixels.push_back(alpha);
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    // The format has to match the packing above: 4 bytes a pixel with alpha, 3 without. The row
    // stride of 0 passed below means tightly packed rows.
    image.format = m_hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path, 0, pixels.data(), 0, nullptr)) {
        CCLog("CCImage: cannot write %s: %s", path, image.message);
        return false;
    }
    return true;
}
