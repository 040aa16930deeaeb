/*
 * Compiles a script given as text or as a file into an AngelScript module and keeps it, with a
 * context to run it, in a shared ScriptModule. A build sets the engine's line cue property, feeds
 * a ScriptBuilder, takes over its include list and ends in succeed, which fills the shared object,
 * or in fail, which collects the messages. File scripts can build again through reload, so their
 * module name changes after a success.
 */
#include "script/script/ScriptModuleData.hpp"

#include <algorithm>
#include <angelscript.h>
#include <uuid/uuid.h>
#include "script/script/ScriptBuilder.hpp"
#include "script/script/UncaughtExceptionLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	using namespace AngelScript;

	ScriptModule::~ScriptModule()
	{
		if (context != nullptr)
		{
			context->Release();
			context = nullptr;
		}
		// The module goes with its last holder: reloads would otherwise pile up modules until shutdown. After a
		// shutdown the engine has discarded it already.
		if ((module != nullptr) && !engineRunning.expired())
		{
			module->Discard();
		}
		module = nullptr;
	}

	std::string ScriptModuleData::NewModuleName()
	{
		uuid_t uuid;
		uuid_generate(uuid);
		char text[37] = {};
		uuid_unparse_lower(uuid, text);
		return std::string{text};
	}

	ScriptModuleData::ScriptModuleData(Context context)
	    : m_context{std::move(context)}, m_module{newModule()}, m_sourceRead{true}
	{
	}

	// m_context is declared before m_module, so newModule can already read it here. m_path stays
	// empty, which is what makes reload refuse a script built from code.
	ScriptModuleData::ScriptModuleData(const StringView code, Context context, const int32 option)
	    : m_context{std::move(context)}, m_module{newModule()}, m_moduleName{NewModuleName()}, m_option{option},
	      m_sourceRead{true}
	{
		beginBuild();
		ScriptBuilder builder;
		if (builder.StartNewModule(m_context.engine, m_moduleName.c_str()) < 0)
		{
			fail();
			return;
		}

		const std::string utf8 = TextCodec::ToUTF8(code);
		ScriptBuilder::IncludeList includes;
		if (builder.AddSectionFromMemory(includes, "", utf8.data(), utf8.size(), 0) < 0)
		{
			fail();
			return;
		}
		takeIncludes(includes);
		if (builder.BuildModule() < 0)
		{
			fail();
			return;
		}
		succeed(false);
	}

	ScriptModuleData::ScriptModuleData(FromFile, const FilePathView path, Context context, const int32 option)
	    : m_context{std::move(context)}, m_module{newModule()}, m_moduleName{NewModuleName()}, m_option{option},
	      m_path{FileSystem::FullPath(path)}
	{
		// A missing file ends here without fail, so no messages are taken; m_path is set all the
		// same, and a later reload can still build from it.
		if (!FileSystem::IsFile(path))
		{
			return;
		}
		m_sourceRead = true;
		if (buildFile())
		{
			succeed(true);
		}
		else
		{
			fail();
		}
	}

	std::shared_ptr<ScriptModule> ScriptModuleData::newModule() const
	{
		auto module = std::make_shared<ScriptModule>();
		module->engineRunning = m_context.engineRunning;
		return module;
	}

	void ScriptModuleData::beginBuild() const
	{
		// The property is engine-wide and its sense is reversed: option 1 has bit 0 set and writes
		// 0, which keeps the line cues; option 0 writes 1. It is written before each build because
		// another script's build may have left the other value.
		m_context.engine->SetEngineProperty(asEP_BUILD_WITHOUT_LINE_CUES, ((m_option & 1) == 0) ? 1 : 0);
	}

	// The caller must follow with succeed or fail. If the source cannot be added the include list
	// is emptied; if just the compile fails, the list of this attempt stays.
	bool ScriptModuleData::buildFile()
	{
		beginBuild();
		ScriptBuilder builder;
		if (builder.StartNewModule(m_context.engine, m_moduleName.c_str()) < 0)
		{
			m_includedFiles.clear();
			return false;
		}

		ScriptBuilder::IncludeList includes;
		if (builder.AddSectionFromFile(FilePathView{m_path}, includes) < 0)
		{
			m_includedFiles.clear();
			return false;
		}
		takeIncludes(includes);
		return (builder.BuildModule() >= 0);
	}

	void ScriptModuleData::takeIncludes(const std::vector<std::string>& includes)
	{
		m_includedFiles.clear();
		for (const std::string& include : includes)
		{
			FilePath path = TextCodec::FromUTF8(include);
			if (std::find(m_includedFiles.begin(), m_includedFiles.end(), path) == m_includedFiles.end())
			{
				m_includedFiles.push_back(std::move(path));
			}
		}
	}

	void ScriptModuleData::succeed(const bool renameAfterwards)
	{
		// Looked up before the rename below, since the module is registered under the name it was
		// built with.
		m_module->module = m_context.engine->GetModule(m_moduleName.c_str(), asGM_ONLY_IF_EXISTS);
		// The next build goes under a new name, so that it never replaces the module this one hands out.
		if (renameAfterwards)
		{
			m_moduleName = NewModuleName();
		}
		m_module->context = m_context.engine->CreateContext();
		ScriptHost::LogUncaughtExceptions(m_module->context);
		m_module->lineCues = ((m_option & 1) != 0);
		m_compiled = true;
	}

	void ScriptModuleData::fail()
	{
		// A module that did not build serves nobody: without this each failed build would stay until shutdown.
		if (asIScriptModule* failed = m_context.engine->GetModule(m_moduleName.c_str(), asGM_ONLY_IF_EXISTS))
		{
			failed->Discard();
		}
		m_messages = m_context.takeMessages ? m_context.takeMessages() : Array<String>{};
		m_compiled = false;
	}

	bool ScriptModuleData::reload(const int32 option, const ScriptID id)
	{
		if (m_path.empty())
		{
			return false;
		}

		m_module = newModule();
		// The cache holds raw pointers into the old module, which may be discarded as soon as its
		// last holder lets go.
		m_functions.clear();
		m_messages.clear();
		m_compiled = false;
		m_option = option;

		if (!buildFile())
		{
			fail();
			return false;
		}
		succeed(true);
		m_module->id = id;
		return true;
	}

	asIScriptFunction* ScriptModuleData::getFunction(const StringView text)
	{
		if (!m_compiled || (m_module->module == nullptr))
		{
			return nullptr;
		}

		const String key{text};
		if (const auto it = m_functions.find(key); it != m_functions.end())
		{
			return it->second;
		}

		const std::string narrow = TextCodec::ToSystem(text);
		// A space marks a declaration: "int Step(double)" is matched with its types, "Step" by
		// name alone. A miss is not cached and is looked up again next time.
		asIScriptFunction* function = (text.find(U' ') != StringView::npos)
		                                  ? m_module->module->GetFunctionByDecl(narrow.c_str())
		                                  : m_module->module->GetFunctionByName(narrow.c_str());
		if (function != nullptr)
		{
			m_functions.emplace(key, function);
		}
		return function;
	}

	Array<String> ScriptModuleData::getFunctionDeclarations(const bool withParameterNames) const
	{
		Array<String> declarations;
		if (!m_compiled || (m_module->module == nullptr))
		{
			return declarations;
		}

		const asUINT count = m_module->module->GetFunctionCount();
		declarations.reserve(count);
		for (asUINT i = 0; i < count; ++i)
		{
			const asIScriptFunction* function = m_module->module->GetFunctionByIndex(i);
			// The library may reuse the returned text buffer at the next GetDeclaration, so the
			// text is converted at once.
			declarations.push_back(TextCodec::FromSystem(function->GetDeclaration(true, true, withParameterNames)));
		}
		return declarations;
	}

	void ScriptModuleData::setScriptID(const ScriptID id)
	{
		m_module->id = id;
	}
}
