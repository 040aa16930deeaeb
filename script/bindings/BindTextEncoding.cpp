/*
 * Gives scripts the enum values by name, along with a lookup of a file's encoding and of the
 * length of an encoding's byte order mark. The wrappers cast between the C++ enums and the
 * integers scripts use.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "zlv/BinaryWriter.hpp"
#include "zlv/TextEncoding.hpp"

// Registers the values of the enums TextEncoding and OpenMode, and the byte-order-mark functions of namespace
// Unicode. Script enums travel as 32-bit integers, so the wrappers take and return int32.
namespace zlv::ScriptBinding
{
	namespace ScriptTextEncoding
	{
		[[nodiscard]] int32 GetTextEncoding(const String& path)
		{
			return static_cast<int32>(Unicode::GetTextEncoding(FilePathView{path}));
		}

		// The mark is EF BB BF in UTF-8 and two bytes in UTF-16, whichever the byte order. Every
		// other value, including an integer that names no enumerator, gives 0.
		[[nodiscard]] int32 GetBOMSize(const int32 encoding) noexcept
		{
			switch (encoding)
			{
				case static_cast<int32>(TextEncoding::UTF8_WITH_BOM):
					return 3;
				case static_cast<int32>(TextEncoding::UTF16LE):
				case static_cast<int32>(TextEncoding::UTF16BE):
					return 2;
				default:
					return 0;
			}
		}
	}

	void BindTextEncoding(asIScriptEngine* engine)
	{
		using namespace ScriptTextEncoding;
		constexpr const char* T = "TextEncoding";

		// Row order matters: the enum values come before the switch to Unicode, and the closing
		// empty Namespace returns to the global one, so later registrations don't land in Unicode.
		const Row rows[] = {
		    EnumValue(T, "Unknown", TextEncoding::Unknown),
		    EnumValue(T, "UTF8_NO_BOM", TextEncoding::UTF8_NO_BOM),
		    EnumValue(T, "UTF8_WITH_BOM", TextEncoding::UTF8_WITH_BOM),
		    EnumValue(T, "UTF16LE", TextEncoding::UTF16LE),
		    EnumValue(T, "UTF16BE", TextEncoding::UTF16BE),
		    EnumValue(T, "Default", TextEncoding::Default),

		    Namespace("Unicode"),
		    Function<&GetTextEncoding>("TextEncoding GetTextEncoding(const String& in path)"),
		    Function<&GetBOMSize>("int32 GetBOMSize(TextEncoding)"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}

	void BindOpenMode(asIScriptEngine* engine)
	{
		constexpr const char* T = "OpenMode";

		const Row rows[] = {
		    EnumValue(T, "Trunc", OpenMode::Trunc),
		    EnumValue(T, "Append", OpenMode::Append),
		};
		Apply(engine, rows);
	}
}
