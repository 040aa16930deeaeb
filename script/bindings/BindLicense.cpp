#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "script/bindings/Wrappers.hpp"
#include "zlv/LicenseManager.hpp"

// The notices viewer: LicenseInfo, one notice (title, copyright lines, text), and the functions that add the
// application's own notices and show them all as one page in the browser.
namespace zlv::ScriptBinding
{
	namespace ScriptLicenseInfo
	{
		static_assert(sizeof(LicenseInfo) == 96);
		static_assert(offsetof(LicenseInfo, title) == 0 && offsetof(LicenseInfo, copyright) == 32 &&
		              offsetof(LicenseInfo, text) == 64);
	}

	namespace ScriptLicenseManager
	{
		// Script frames hold values in 4-byte steps: the notices list gets aligned copies.
		void SetApplicationLicense(const String& uniqueName, const LicenseInfo& license)
		{
			LicenseManager::SetApplicationLicense(String{uniqueName}, LicenseInfo{license});
		}

		void AddLicense(const LicenseInfo& license)
		{
			LicenseManager::AddLicense(LicenseInfo{license});
		}
	}

	void BindLicenseInfo(asIScriptEngine* engine)
	{
		constexpr const char* T = "LicenseInfo";
		const Row rows[] = {
		    ObjectProperty(T, "String title", offsetof(LicenseInfo, title)),
		    ObjectProperty(T, "String copyright", offsetof(LicenseInfo, copyright)),
		    ObjectProperty(T, "String text", offsetof(LicenseInfo, text)),
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f()", DefaultConstructor<LicenseInfo>(), asCALL_CDECL_OBJLAST),
		    // The copy and the assignment the type's flags promise: `LicenseInfo b = a;` copies the three texts.
		    Behaviour(T, asBEHAVE_CONSTRUCT, "void f(const LicenseInfo& in)", CopyConstructor<LicenseInfo>(),
		              asCALL_CDECL_OBJLAST),
		    Behaviour(T, asBEHAVE_DESTRUCT, "void f()", Destructor<LicenseInfo>(), asCALL_CDECL_OBJLAST),
		    Method(T, "LicenseInfo& opAssign(const LicenseInfo& in)", AssignMethod<LicenseInfo>(), asCALL_CDECL_OBJLAST),
		};
		Apply(engine, rows);
	}

	void BindLicenseManager(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("LicenseManager"),
		    GlobalFunction("void SetApplicationLicense(const String& in, const LicenseInfo& in)",
		                   asFUNCTIONPR(ScriptLicenseManager::SetApplicationLicense, (const String&, const LicenseInfo&), void)),
		    GlobalFunction("void AddLicense(const LicenseInfo& in)",
		                   asFUNCTIONPR(ScriptLicenseManager::AddLicense, (const LicenseInfo&), void)),
		    GlobalFunction("void EnableDefaultTrigger()", asFUNCTIONPR(LicenseManager::EnableDefaultTrigger, (), void)),
		    GlobalFunction("void DisableDefaultTrigger()", asFUNCTIONPR(LicenseManager::DisableDefaultTrigger, (), void)),
		    GlobalFunction("void ShowInBrowser()", asFUNCTIONPR(LicenseManager::ShowInBrowser, (), void)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
