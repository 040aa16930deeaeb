#pragma once
#include "graphics/screencapture/IZelvoScreenCapture.hpp"

namespace zlv
{
	class CScreenCapture final : public IZelvoScreenCapture
	{
	public:
		CScreenCapture();
		~CScreenCapture() override;
		void init() override;
		void update() override;
		[[nodiscard]] const FilePath& getScreenshotDirectory() const override;
		void setScreenshotDirectory(FilePath path) override;
		void requestScreenCapture(FilePath path) override;
		[[nodiscard]] bool hasNewFrame() const override;
		[[nodiscard]] const Image& receiveScreenCapture() const override;
		void setScreenshotShortcutKeys(const Array<InputSet>& screenshotShortcutKeys) override;

		// The file a request is saved to: an absolute request path as it stands, any other one under the folder.
		[[nodiscard]] static FilePath ResolveRequestPath(const FilePath& directory, const FilePath& request);

	private:
		FilePath m_screenshotDirectory;
		Array<FilePath> m_requests;
		Array<InputSet> m_screenshotShortcutKeys;
		bool m_hasNewFrame = false;
	};
}
