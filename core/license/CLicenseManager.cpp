/*
 * Keeps the list of licence notices and shows it as an HTML page. The list starts as a copy of the
 * built-in table, and the program's entries are inserted ahead of those, with m_count marking the
 * boundary. Pressing F1 while the trigger is enabled, or calling ShowInBrowser, writes the whole
 * list to a page in the application's cache folder and asks the desktop to open it. The functions
 * in the LicenseManager namespace pass their calls to the engine's component.
 */
#include "core/license/CLicenseManager.hpp"
#include "core/engine/EngineCore.hpp"
#include "core/license/LicenseTable.hpp"
#include "platform/linux/LinuxDesktopPaths.hpp"
#include "zlv/CacheFolder.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Keyboard.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/TextWriter.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		constexpr char32 PageHead[] =
		    U"<!DOCTYPE html>\n"
		    U"<html>\n"
		    U"<head>\n"
		    U"<meta charset=\"utf-8\">\n"
		    U"<title>Licenses</title>\n"
		    U"<style>\n"
		    U"body\t\t{ background-color: #f9f9f9; font-family: 'Segoe UI','Helvetica Neue','Arial','Hiragino Kaku "
		    U"Gothic ProN','Hiragino Sans','Meiryo',sans-serif; }\n"
		    U"h3\t\t\t{ color: #333333; text-align: center; font-size: 28px; }\n"
		    U"div\t\t\t{ font-size: 14px; line-height: 2; word-wrap: break-word; }\n"
		    U"div.c0\t\t{ color: #333333; text-align: center; font-size: 20px; }\n"
		    U"div.c1\t\t{ padding-bottom: 8px; color: #555555; text-align: center; font-size: 12px; }\n"
		    U"div.c2\t\t{ padding-bottom: 24px; color: #888888; text-align: center; font-size: 9px; }\n"
		    U"</style>\n"
		    U"</head>\n"
		    U"<body>\n"
		    U"<h3>Licenses</h3>";

		constexpr char32 PageTail[] = U"<br>\n</body>\n</html>";

		[[nodiscard]] String EscapedWithBreaks(const String& text)
		{
			// Escaping comes first; the other way round, the inserted <br> tags would be escaped
			// too and show up as text.
			return text.xmlEscaped().replaced(U"\n", U"<br>");
		}
	}

	CLicenseManager::CLicenseManager()
	{
		const Array<LicenseInfo>& builtin = BuiltinLicenses();
		m_licenses.reserve(builtin.size());
		m_licenses.insert(m_licenses.end(), builtin.begin(), builtin.end());
		// Until the program sets a name, the executable's base name selects the cache folder.
		m_uniqueName = FileSystem::BaseName(FileSystem::ModulePath());
	}

	CLicenseManager::~CLicenseManager() = default;

	void CLicenseManager::update()
	{
		if (m_defaultTriggerEnabled && KeyF1.down())
		{
			LicenseManager::ShowInBrowser();
		}
	}

	void CLicenseManager::setApplicationLicense(const String& uniqueName, const LicenseInfo& license)
	{
		// Stored as given: the page escapes every text when it is written.
		if (!m_applicationLicenseSet)
		{
			// The application's own entry goes to the very front, even when addLicense has already
			// put others there. Counting it in m_count keeps later additions behind it.
			m_licenses.insert(m_licenses.begin(), license);
			++m_count;
			m_applicationLicenseSet = true;
		}
		else
		{
			// A second call replaces the entry at the front, so the list does not grow and m_count
			// stays as it is.
			m_licenses.front() = license;
		}

		m_uniqueName = uniqueName;
	}

	void CLicenseManager::addLicense(const LicenseInfo& license)
	{
		// Inserting at m_count keeps the program's entries in the order they were added: with two
		// present, the new one lands at index 2, just before the first built-in notice.
		m_licenses.insert(m_licenses.begin() + static_cast<std::ptrdiff_t>(m_count), license);
		++m_count;
	}

	const Array<LicenseInfo>& CLicenseManager::enumLicenses() const noexcept
	{
		return m_licenses;
	}

	const String& CLicenseManager::getUniqueName() const noexcept
	{
		return m_uniqueName;
	}

	void CLicenseManager::setDefaultTriggerEnabled(const bool enabled)
	{
		m_defaultTriggerEnabled = enabled;
	}

	bool WriteLicensesPage(const FilePath& path, const Array<LicenseInfo>& licenses)
	{
		TextWriter writer{path, OpenMode::Trunc, TextEncoding::UTF8_WITH_BOM};

		if (!writer)
		{
			return false;
		}

		writer.write(PageHead);

		for (const auto& license : licenses)
		{
			writer.writeln(U"<div class=\"c0\">");
			writer.writeln(license.title.xmlEscaped());
			// The newline in the text and the one writeln adds leave a blank line in the page
			// source; a browser does not show it.
			writer.writeln(U"</div>\n");
			writer.writeln(U"<div class=\"c1\">");
			writer.writeln(EscapedWithBreaks(license.copyright));
			writer.writeln(U"</div>\n");
			writer.writeln(U"<div class=\"c2\">");
			writer.writeln(EscapedWithBreaks(license.text));
			writer.writeln(U"</div>\n");
		}

		writer.write(PageTail);
		// The result of closing is returned, so the page counts as written only if the close
		// succeeds as well.
		return writer.close();
	}

	FilePath LicensesPagePath(const StringView uniqueName)
	{
		// The file name is fixed, so showing the page again for the same name overwrites the
		// earlier one.
		return AppCacheFolder(uniqueName) + U"Licenses.html";
	}

	namespace LicenseManager
	{
		void SetApplicationLicense(const String& uniqueName, const LicenseInfo& license)
		{
			ZELVO_ENGINE(LicenseManager)->setApplicationLicense(uniqueName, license);
		}

		void AddLicense(const LicenseInfo& license)
		{
			ZELVO_ENGINE(LicenseManager)->addLicense(license);
		}

		void EnableDefaultTrigger()
		{
			ZELVO_ENGINE(LicenseManager)->setDefaultTriggerEnabled(true);
		}

		void DisableDefaultTrigger()
		{
			ZELVO_ENGINE(LicenseManager)->setDefaultTriggerEnabled(false);
		}

		void ShowInBrowser()
		{
			const IZelvoLicenseManager* manager = ZELVO_ENGINE(LicenseManager);
			const FilePath path = LicensesPagePath(manager->getUniqueName());

			// A page that could not be written is still asked for: the browser then shows what it finds there.
			(void)WriteLicensesPage(path, manager->enumLicenses());

			// The desktop's handler is started directly with the path as its one argument; no shell sees it.
			(void)Platform::OpenWithDesktop(TextCodec::ToUTF8(FileSystem::FullPath(path)));
		}
	}
}

ZELVO_COMPONENT_CLASS(LicenseManager, CLicenseManager)
