// SVG through librsvg: the document is rendered at its intrinsic size, rounded up, on a transparent
// background. Cairo hands back premultiplied BGRA words, turned here into straight RGBA.
#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>

#include "image/codec/CodecUtil.hpp"
#include "zlv/ImageCodecs.hpp"

namespace zlv
{
	namespace
	{
		// Owns one librsvg handle together with the size it is to be drawn at. It stays a local
		// and is passed by reference, because a copy would unref the same handle twice, and
		// loadFromData() is meant to run once per object since it overwrites the handle.
		struct SVGDocument
		{
			RsvgHandle* handle = nullptr;
			double width = 0.0;
			double height = 0.0;

			~SVGDocument()
			{
				if (handle)
				{
					g_object_unref(handle);
				}
			}

			// False when the text is not a document the renderer can build.
			bool loadFromData(const Array<uint8>& data)
			{
				GError* error = nullptr;
				handle = rsvg_handle_new_from_data(data.data(), gsize(data.size()), &error);
				if (error)
				{
					g_error_free(error);
				}
				if (!handle)
				{
					return false;
				}
				// The resolution has to be set before the size is asked for, since units such as
				// cm and in turn into pixels through it: at 96 dpi, 1in is 96 pixels.
				rsvg_handle_set_dpi(handle, 96.0);

				if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height))
				{
					// Without an absolute width and height the view box gives the size.
					gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
					RsvgLength w{}, h{};
					RsvgRectangle viewBox{};
					rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
					width = hasViewBox ? viewBox.width : 0.0;
					height = hasViewBox ? viewBox.height : 0.0;
				}
				// Infinite, NaN or negative sizes become 0x0 here, so the casts to int32 in
				// LoadDocument() stay defined. The load still succeeds; it is decode() that
				// refuses an empty size.
				if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0)
				{
					width = height = 0.0;
				}
				return true;
			}
		};

		[[nodiscard]] bool LoadDocument(IReader& reader, SVGDocument& document, int32& w, int32& h,
		                                const char32* readFail, const char32* loadFail, const FilePathView path)
		{
			Array<uint8> data;
			if (!codec::ReadRest(reader, data))
			{
				codec::LogDecodeFail(readFail, path);
				return false;
			}
			if (!document.loadFromData(data))
			{
				codec::LogDecodeFail(loadFail, path);
				return false;
			}
			const double cw = std::ceil(document.width), ch = std::ceil(document.height);
			// A side beyond the limit becomes MaxSide + 1, because converting a huge double to
			// int32 is undefined. That one value still fails the size test in decode(). A normal
			// side rounds up: 100.2 gives 101.
			w = (cw > Image::MaxSide) ? int32(Image::MaxSide + 1) : int32(cw);
			h = (ch > Image::MaxSide) ? int32(Image::MaxSide + 1) : int32(ch);
			return true;
		}
	}

	StringView SVGDecoder::name() const
	{
		return U"SVG";
	}

	ImageFormat SVGDecoder::imageFormat() const noexcept
	{
		return ImageFormat::SVG;
	}

	bool SVGDecoder::isHeader(const uint8 (&bytes)[16]) const
	{
		const auto starts = [&](const char* prefix) { return std::memcmp(bytes, prefix, std::strlen(prefix)) == 0; };
		return starts("<svg xmlns") || starts("<svg:svg xmlns") || starts("<?xml version");
	}

	const Array<String>& SVGDecoder::possibleExtensions() const
	{
		static const Array<String> extensions = codec::MakeExtensions({U"svg"});
		return extensions;
	}

	Optional<ImageInfo> SVGDecoder::getImageInfo(IReader& reader, const FilePathView pathHint) const
	{
		SVGDocument document;
		int32 w = 0, h = 0;
		if (!LoadDocument(reader, document, w, h, U"❌ SVGDecoder::getImageInfo(): Failed to read the source",
		                  U"❌ SVGDecoder::getImageInfo(): SVGDocument::loadFromData() failed", pathHint))
		{
			return none;
		}
		// The size may be 0 or MaxSide + 1 here, as only decode() turns such documents down.
		return ImageInfo{Point{w, h}, ImageFormat::SVG, ImagePixelFormat::R8G8B8A8, false};
	}

	Image SVGDecoder::decode(IReader& reader, const FilePathView pathHint) const
	{
		SVGDocument document;
		int32 w = 0, h = 0;
		if (!LoadDocument(reader, document, w, h, U"❌ SVGDecoder::decode(): Failed to read the source",
		                  U"❌ SVGDecoder::decode(): SVGDocument::loadFromData() failed", pathHint))
		{
			return Image{};
		}
		if (w > int32(Image::MaxSide) || h > int32(Image::MaxSide) || w <= 0 || h <= 0 || document.width <= 0 ||
		    document.height <= 0)
		{
			codec::LogDecodeFail(Fmt(U"SVGDecoder::decode(): Image size {}x{} is not supported", document.width,
			                         document.height),
			                     pathHint);
			return Image{};
		}

		cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
		// Cairo reports failure through the status of a surface object, not through a null
		// pointer, so the failed surface has to be destroyed as well.
		if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
		{
			cairo_surface_destroy(surface);
			codec::LogDecodeFail(U"❌ SVGDecoder::decode(): cairo_image_surface_create() failed", pathHint);
			return Image{};
		}
		cairo_t* cr = cairo_create(surface);
		// Stretches the fractional document onto the whole pixel grid: a width of 100.2 drawn on
		// 101 pixels is scaled by 101 / 100.2, so no partly covered column is left at the edge.
		// The size test above keeps the divisors above zero.
		cairo_scale(cr, w / document.width, h / document.height);
		const RsvgRectangle viewport{0.0, 0.0, document.width, document.height};
		GError* error = nullptr;
		rsvg_handle_render_document(document.handle, cr, &viewport, &error);
		if (error)
		{
			g_error_free(error);
		}
		cairo_destroy(cr);
		// Direct access to the pixels is valid only after a flush, which completes any drawing
		// still pending.
		cairo_surface_flush(surface);

		Image image(w, h);
		const uint8* base = cairo_image_surface_get_data(surface);
		const int stride = cairo_image_surface_get_stride(surface);
		for (int32 y = 0; y < h && base; ++y)
		{
			// Rows are stepped by Cairo's stride, which may be larger than w * 4. Each pixel is a
			// native-endian word with alpha in the top byte, so the shifts below hold on either
			// byte order.
			const auto* src = reinterpret_cast<const uint32*>(base + size_t(y) * size_t(stride));
			Color* dst = image[y];
			for (int32 x = 0; x < w; ++x)
			{
				const uint32 p = src[x];
				const uint32 a = p >> 24;
				// With zero alpha there is no colour to recover, and the division below would be
				// by zero.
				if (a == 0)
				{
					dst[x] = Color(0, 0);
					continue;
				}
				const uint32 r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
				// Adding a / 2 rounds to nearest: r = 100 with a = 200 gives (25500 + 100) / 200 =
				// 128. The cap covers a channel larger than its alpha: 130 with a = 128 gives 259,
				// stored as 255.
				dst[x] = Color(uint8(std::min<uint32>(255, (r * 255 + a / 2) / a)),
				               uint8(std::min<uint32>(255, (g * 255 + a / 2) / a)),
				               uint8(std::min<uint32>(255, (b * 255 + a / 2) / a)), uint8(a));
			}
		}
		cairo_surface_destroy(surface);
		return image;
	}
}
