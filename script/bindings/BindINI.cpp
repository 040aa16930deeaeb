#include <new>
#include <utility>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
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
		const ClassRows<INI> ini{"INI"};

		const Row rows[] = {
		    ini.constructor<>("void f()"),
		    ini.copyConstructor("void f(const INI& in)"),
		    ini.behaviour<&ConstructFromPath>(asBEHAVE_CONSTRUCT, "void f(const String& in)"),
		    ini.destructor("void f()"),
		    ini.method<&Load>("bool load(const String& in)"),
		    ini.method<&INI::clear>("void clear()"),
		    ini.method<&INI::isEmpty>("bool isEmpty() const"),
		    ini.method<&INI::operator bool>("bool opImplConv() const"),
		    ini.method<&HasSection>("bool hasSection(const String& in) const"),
		    ini.method<&HasValue>("bool hasValue(const String& in, const String& in) const"),
		    ini.method<&GetValue>("String getValue(const String& in, const String& in) const"),
		    ini.method<&HasGlobalValue>("bool hasGlobalValue(const String& in) const"),
		    ini.method<&GetGlobalValue>("String getGlobalValue(const String& in) const"),
		    ini.method<&Index>("String opIndex(const String& in) const"),
		    ini.method<&AddSection>("void addSection(const String& in)"),
		    ini.method<&RemoveSection>("void removeSection(const String& in)"),
		    ini.method<&Write>("void write(const String& in, const String& in, const String& in)"),
		    ini.method<&WriteGlobal>("void writeGlobal(const String& in, const String& in)"),
		    ini.method<&Save>("bool save(const String& in)"),
		};
		Apply(engine, rows);
	}
}
