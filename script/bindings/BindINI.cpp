#include <new>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/INI.hpp"

// Registers INI, a settings document of sections and keys. Scripts copy-construct documents (a deep copy) but
// cannot assign one to another. Every text argument reaches the engine as a view; every text result is a copy.
namespace zlv::ScriptBinding
{
	namespace ScriptINI
	{
		void ConstructFromPath(const String& path, void* memory)
		{
			new (memory) INI(FilePathView{path});
		}

		bool Load(const String& path, INI* self)
		{
			return self->load(FilePathView{path});
		}

		bool HasSection(const String& section, const INI* self)
		{
			return self->hasSection(StringView{section});
		}

		bool HasValue(const String& section, const String& key, const INI* self)
		{
			return self->hasValue(StringView{section}, StringView{key});
		}

		// Built here and moved into the script's slot, so that no engine code writes a String in a script frame.
		String GetValue(const String& section, const String& key, const INI* self)
		{
			String value = self->getValue(StringView{section}, StringView{key});
			return String(std::move(value));
		}

		bool HasGlobalValue(const String& key, const INI* self)
		{
			return self->hasGlobalValue(StringView{key});
		}

		String GetGlobalValue(const String& key, const INI* self)
		{
			String value = self->getGlobalValue(StringView{key});
			return String(std::move(value));
		}

		// "Section.key" reads key of Section; a name without "." reads a global value.
		String Index(const String& path, const INI* self)
		{
			String value = (*self)[StringView{path}];
			return String(std::move(value));
		}

		void AddSection(const String& section, INI* self)
		{
			self->addSection(StringView{section});
		}

		void RemoveSection(const String& section, INI* self)
		{
			self->removeSection(StringView{section});
		}

		void Write(const String& section, const String& key, const String& value, INI* self)
		{
			self->write(StringView{section}, StringView{key}, StringView{value});
		}

		void WriteGlobal(const String& key, const String& value, INI* self)
		{
			self->writeGlobal(StringView{key}, StringView{value});
		}

		bool Save(const String& path, const INI* self)
		{
			return self->save(FilePathView{path});
		}
	}

	void BindINI(asIScriptEngine* engine)
	{
		using namespace ScriptINI;
		constexpr const char* T = "INI";
		constexpr asDWORD OBJLAST = asCALL_CDECL_OBJLAST;
		using Str = const String&;

		const Row rows[] = {
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<INI>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const INI& in)", CopyConstructor<INI>(), OBJLAST),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const String& in)", asFUNCTIONPR(ConstructFromPath, (Str, void*), void),
		              OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<INI>(), OBJLAST),
		    Method(T, "bool load(const String& in)", asFUNCTIONPR(Load, (Str, INI*), bool), OBJLAST),
		    Method(T, "void clear()", asMETHODPR(INI, clear, (), void), asCALL_THISCALL),
		    Method(T, "bool isEmpty() const", asMETHODPR(INI, isEmpty, () const noexcept, bool), asCALL_THISCALL),
		    Method(T, "bool opImplConv() const", asMETHODPR(INI, operator bool, () const noexcept, bool), asCALL_THISCALL),
		    Method(T, "bool hasSection(const String& in) const", asFUNCTIONPR(HasSection, (Str, const INI*), bool), OBJLAST),
		    Method(T, "bool hasValue(const String& in, const String& in) const",
		           asFUNCTIONPR(HasValue, (Str, Str, const INI*), bool), OBJLAST),
		    Method(T, "String getValue(const String& in, const String& in) const",
		           asFUNCTIONPR(GetValue, (Str, Str, const INI*), String), OBJLAST),
		    Method(T, "bool hasGlobalValue(const String& in) const", asFUNCTIONPR(HasGlobalValue, (Str, const INI*), bool),
		           OBJLAST),
		    Method(T, "String getGlobalValue(const String& in) const", asFUNCTIONPR(GetGlobalValue, (Str, const INI*), String),
		           OBJLAST),
		    Method(T, "String opIndex(const String& in) const", asFUNCTIONPR(Index, (Str, const INI*), String), OBJLAST),
		    Method(T, "void addSection(const String& in)", asFUNCTIONPR(AddSection, (Str, INI*), void), OBJLAST),
		    Method(T, "void removeSection(const String& in)", asFUNCTIONPR(RemoveSection, (Str, INI*), void), OBJLAST),
		    Method(T, "void write(const String& in, const String& in, const String& in)",
		           asFUNCTIONPR(Write, (Str, Str, Str, INI*), void), OBJLAST),
		    Method(T, "void writeGlobal(const String& in, const String& in)", asFUNCTIONPR(WriteGlobal, (Str, Str, INI*), void),
		           OBJLAST),
		    Method(T, "bool save(const String& in)", asFUNCTIONPR(Save, (Str, const INI*), bool), OBJLAST),
		};
		Apply(engine, rows);
	}
}
