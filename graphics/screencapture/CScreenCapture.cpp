/*
 * Turns shortcut presses and queued paths into screenshot files. An update looks at the shortcut
 * keys, then, if the queue holds anything, has the renderer capture one image and saves it for
 * each request that names a file. The queue is emptied at the end, so requests whose capture
 * failed are logged and not tried again.
 */
#include "graphics/screencapture/CScreenCapture.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"
#include "zlv/Date.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Image.hpp"
#include "zlv/Keyboard.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CScreenCapture::CScreenCapture()
	    : m_screenshotShortcutKeys{InputSet{Array<Input>{KeyPrintScreen}}, InputSet{Array<Input>{KeyF12}}}
	{
	}

	CScreenCapture::~CScreenCapture() = default;

	void CScreenCapture::init()
	{
		// The closing slash is needed because ResolveRequestPath joins folder and file name by
		// plain concatenation.
		m_screenshotDirectory = FileSystem::InitialDirectory() + U"Screenshot/";
		ZLV_LOG_INFO(U"Default Screenshot directory: \"" + m_screenshotDirectory + U"\"");
	}

	void CScreenCapture::update()
	{
		m_hasNewFrame = false;

		// Keys count only while the queue is empty, so a press in a frame that already has a
		// request adds no second file.
		if (m_requests.empty())
		{
			for (const auto& keys : m_screenshotShortcutKeys)
			{
				if (keys.down())
				{
					requestScreenCapture(DateTime::Now().format(U"yyyyMMdd-HHmmss-SSS") + U".png");
					// One file is enough even when two shortcuts go down in the same frame.
					break;
				}
			}
		}

		if (m_requests.empty())
		{
			return;
		}

		IZelvoRenderer* const renderer = ZELVO_ENGINE(Renderer);
		renderer->captureScreenshot();
		const Image& image = renderer->getScreenCapture();

		if (image.isEmpty())
		{
			ZLV_LOG_FAIL(U"✖ failed to capture a screen shot");
		}
		else
		{
			for (const auto& request : m_requests)
			{
				// An empty path asks for the capture alone: no file is written, and the image can
				// be fetched through receiveScreenCapture.
				if (request.empty())
				{
					continue;
				}

				const FilePath path = ResolveRequestPath(m_screenshotDirectory, request);
				image.save(path);
				ZLV_LOG_INFO(U"📷 Screen capture saved (path: \"" + path + U"\")");
			}
		}

		m_requests.clear();
		m_hasNewFrame = true;
	}

	const FilePath& CScreenCapture::getScreenshotDirectory() const
	{
		return m_screenshotDirectory;
	}

	void CScreenCapture::setScreenshotDirectory(FilePath path)
	{
		m_screenshotDirectory = std::move(path);
	}

	void CScreenCapture::requestScreenCapture(FilePath path)
	{
		m_requests.push_back(std::move(path));
	}

	bool CScreenCapture::hasNewFrame() const
	{
		return m_hasNewFrame;
	}

	const Image& CScreenCapture::receiveScreenCapture() const
	{
		return ZELVO_ENGINE(Renderer)->getScreenCapture();
	}

	void CScreenCapture::setScreenshotShortcutKeys(const Array<InputSet>& screenshotShortcutKeys)
	{
		m_screenshotShortcutKeys = screenshotShortcutKeys;
	}

	FilePath CScreenCapture::ResolveRequestPath(const FilePath& directory, const FilePath& request)
	{
		// A path that names its own place (as SaveCurrentFrame's callers give) must not be moved under the folder.
		if (!request.empty() && (request.front() == U'/'))
		{
			return request;
		}
		// With the folder shots/ the request a.png becomes shots/a.png.
		return directory + request;
	}
}

ZELVO_COMPONENT_CLASS(ScreenCapture, CScreenCapture)
