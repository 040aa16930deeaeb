#pragma once
// Shader handles (owned by the shader component), the per-language descriptors that create them, and ShaderGroup,
// which picks the descriptor of the active renderer.
#include "Array.hpp"
#include "AssetHandle.hpp"
#include "ByteArray.hpp"
#include "FilePath.hpp"
#include "ShaderStage.hpp"
#include "String.hpp"

namespace zlv
{
	class VertexShader;
	class PixelShader;

	template <>
	struct AssetTraits<VertexShader>
	{
		static constexpr StringView Name = U"VertexShader";
		static void ReleaseID(AssetID<AssetHandle<VertexShader>> id) noexcept;
	};

	template <>
	struct AssetTraits<PixelShader>
	{
		static constexpr StringView Name = U"PixelShader";
		static void ReleaseID(AssetID<AssetHandle<PixelShader>> id) noexcept;
	};

	using VertexShaderID = AssetID<AssetHandle<VertexShader>>;
	using PixelShaderID = AssetID<AssetHandle<PixelShader>>;

	// A uniform block of a GLSL source and the constant-buffer slot it binds to.
	struct ConstantBufferBinding
	{
		String name;
		uint32 index = 0;
	};

	// The engine's own pixel shaders (IZelvoShader::getEnginePS).
	enum class EnginePS : int32
	{
		Copy = 0,
		GaussianBlur9 = 1,
		ApplySRGBCurve = 2,
	};

	struct HLSL;
	struct GLSL;
	struct ESSL;
	struct MSL;
	struct WGSL;

	class VertexShader : public AssetHandle<VertexShader>
	{
	public:
		// The null shader; the engine must exist.
		VertexShader();
		VertexShader(const VertexShader&) = default;
		VertexShader& operator=(const VertexShader&) = default;
		~VertexShader() override;

		// Compiled bytes (empty under OpenGL).
		[[nodiscard]] const ByteArray& getBinary() const noexcept;

		// Per language; each throws Error when the active renderer does not use that language.
		struct GLSLTag
		{
		};
		struct HLSLTag
		{
		};
		VertexShader(GLSLTag, FilePathView path, const Array<ConstantBufferBinding>& bindings);
		VertexShader(HLSLTag, FilePathView path, StringView entryPoint);
	};

	class PixelShader : public AssetHandle<PixelShader>
	{
	public:
		PixelShader();
		PixelShader(const PixelShader&) = default;
		PixelShader& operator=(const PixelShader&) = default;
		~PixelShader() override;

		[[nodiscard]] const ByteArray& getBinary() const noexcept;

		// Per language; each throws Error when the active renderer does not use that language.
		struct GLSLTag
		{
		};
		struct HLSLTag
		{
		};
		struct ESSLTag
		{
		};
		struct MSLTag
		{
		};
		struct WGSLTag
		{
		};
		PixelShader(GLSLTag, FilePathView path, const Array<ConstantBufferBinding>& bindings);
		PixelShader(HLSLTag, FilePathView path, StringView entryPoint);
		PixelShader(ESSLTag, FilePathView path, const Array<ConstantBufferBinding>& bindings);
		// The entry point first, then the path.
		PixelShader(MSLTag, StringView entryPoint, FilePathView path);
		PixelShader(WGSLTag, FilePathView path, const Array<ConstantBufferBinding>& bindings);
	};

	struct HLSL
	{
		FilePath path;
		// Empty: "VS" or "PS" by the stage.
		String entryPoint;

		HLSL() = default;
		explicit HLSL(FilePathView _path, StringView _entryPoint = U"") : path{_path}, entryPoint{_entryPoint} {}

		[[nodiscard]] VertexShader vs() const;
		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator VertexShader() const { return vs(); }
		[[nodiscard]] operator PixelShader() const { return ps(); }
	};

	struct GLSL
	{
		FilePath path;
		Array<ConstantBufferBinding> bindings;

		GLSL() = default;
		GLSL(FilePathView _path, Array<ConstantBufferBinding> _bindings) : path{_path}, bindings{std::move(_bindings)} {}

		[[nodiscard]] VertexShader vs() const;
		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator VertexShader() const { return vs(); }
		[[nodiscard]] operator PixelShader() const { return ps(); }
	};

	struct ESSL
	{
		FilePath path;
		Array<ConstantBufferBinding> bindings;

		ESSL() = default;
		ESSL(FilePathView _path, Array<ConstantBufferBinding> _bindings) : path{_path}, bindings{std::move(_bindings)} {}

		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator PixelShader() const { return ps(); }
	};

	struct MSL
	{
		FilePath path;
		String entryPoint;

		MSL() = default;
		explicit MSL(StringView _entryPoint) : entryPoint{_entryPoint} {}
		MSL(FilePathView _path, StringView _entryPoint) : path{_path}, entryPoint{_entryPoint} {}

		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator PixelShader() const { return ps(); }
	};

	struct WGSL
	{
		FilePath path;
		Array<ConstantBufferBinding> bindings;

		WGSL() = default;
		WGSL(FilePathView _path, Array<ConstantBufferBinding> _bindings) : path{_path}, bindings{std::move(_bindings)} {}

		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator PixelShader() const { return ps(); }
	};

	// One descriptor per language; converts to the pixel shader of the active renderer (the null shader under the
	// headless renderer, or when the group holds nothing for the active language).
	struct ShaderGroup
	{
		Optional<HLSL> hlsl;
		Optional<GLSL> glsl;
		Optional<MSL> msl;
		Optional<ESSL> essl;
		Optional<WGSL> wgsl;

		[[nodiscard]] PixelShader ps() const;
		[[nodiscard]] operator PixelShader() const { return ps(); }

		[[nodiscard]] ShaderGroup operator|(const ESSL& s) const;
		[[nodiscard]] ShaderGroup operator|(const MSL& s) const;
		[[nodiscard]] ShaderGroup operator|(const WGSL& s) const;
	};

	[[nodiscard]] ShaderGroup operator|(const HLSL& hlsl, const GLSL& glsl);
	[[nodiscard]] ShaderGroup operator|(const GLSL& glsl, const HLSL& hlsl);

	// Replaces the 2D renderer's custom pixel shader for its lifetime and restores the previous one.
	class ScopedCustomShader2D
	{
	public:
		ScopedCustomShader2D() = default;
		explicit ScopedCustomShader2D(const PixelShader& ps);
		ScopedCustomShader2D(const ScopedCustomShader2D&) = delete;
		ScopedCustomShader2D& operator=(const ScopedCustomShader2D&) = delete;
		~ScopedCustomShader2D();

	private:
		Optional<Optional<VertexShader>> m_oldVS;
		Optional<Optional<PixelShader>> m_oldPS;
	};
}
