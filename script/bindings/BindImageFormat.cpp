/*
 * Builds a table of name and value rows for the script enum ImageFormat and hands it to the engine
 * in one Apply call.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Registration.hpp"
#include "zlv/ImageFormat.hpp"

// ImageFormat: the codecs' file formats. Unknown and Unspecified are both 0, "let the engine choose".
namespace zlv::ScriptBinding
{
	void BindImageFormat(asIScriptEngine* engine)
	{
		constexpr const char* T = "ImageFormat";
		// Values are cast from the C++ enum, so renumbering it carries over to scripts; only
		// Unknown is a literal. No row declares the enum type itself, so the engine has to know
		// ImageFormat before these values are applied.
		const Row rows[] = {
		    EnumValue(T, "Unknown", 0),
		    EnumValue(T, "DDS", static_cast<int32>(ImageFormat::DDS)),
		    EnumValue(T, "PNG", static_cast<int32>(ImageFormat::PNG)),
		    EnumValue(T, "JPEG", static_cast<int32>(ImageFormat::JPEG)),
		    EnumValue(T, "JPEG2000", static_cast<int32>(ImageFormat::JPEG2000)),
		    EnumValue(T, "BMP", static_cast<int32>(ImageFormat::BMP)),
		    EnumValue(T, "WebP", static_cast<int32>(ImageFormat::WebP)),
		    EnumValue(T, "GIF", static_cast<int32>(ImageFormat::GIF)),
		    EnumValue(T, "TIFF", static_cast<int32>(ImageFormat::TIFF)),
		    EnumValue(T, "TGA", static_cast<int32>(ImageFormat::TGA)),
		    EnumValue(T, "PPM", static_cast<int32>(ImageFormat::PPM)),
		    EnumValue(T, "SVG", static_cast<int32>(ImageFormat::SVG)),
		    EnumValue(T, "Unspecified", static_cast<int32>(ImageFormat::Unspecified)),
		};
		Apply(engine, rows);
	}
}
