#include <cstddef>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/ScriptTypes.hpp"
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
		const ClassRows<LicenseInfo> info{"LicenseInfo"};
		const Row rows[] = {
		    info.property("String title", offsetof(LicenseInfo, title)),
		    info.property("String copyright", offsetof(LicenseInfo, copyright)),
		    info.property("String text", offsetof(LicenseInfo, text)),
		    info.constructor<>("void f()"),
		    // The copy and the assignment the type's flags promise: `LicenseInfo b = a;` copies the three texts.
		    info.copyConstructor("void f(const LicenseInfo& in)"),
		    info.destructor("void f()"),
		    info.assign("LicenseInfo& opAssign(const LicenseInfo& in)"),
		};
		Apply(engine, rows);
	}

	void BindLicenseManager(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("LicenseManager"),
		    Function<&ScriptLicenseManager::SetApplicationLicense>(
		        "void SetApplicationLicense(const String& in, const LicenseInfo& in)"),
		    Function<&ScriptLicenseManager::AddLicense>("void AddLicense(const LicenseInfo& in)"),
		    Function<&LicenseManager::EnableDefaultTrigger>("void EnableDefaultTrigger()"),
		    Function<&LicenseManager::DisableDefaultTrigger>("void DisableDefaultTrigger()"),
		    Function<&LicenseManager::ShowInBrowser>("void ShowInBrowser()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
