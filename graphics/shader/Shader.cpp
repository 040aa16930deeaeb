/*
 * Ties shader objects to the shader component and matches shading languages to the running
 * renderer. A GLSL path goes from the constructor through a renderer check to the component, and
 * the id that comes back goes to the AssetHandle base; ReleaseID later returns it to the
 * component. The language structs build shaders through vs and ps, and the | operators gather them
 * into a ShaderGroup, which picks its member only when ps is called.
 */
#include "zlv/Shader.hpp"

#include "core/asset/AssetTable.hpp"
#include "core/engine/EngineCore.hpp"
#include "graphics/shader/IZelvoShader.hpp"
#include "zlv/Error.hpp"
#include "zlv/Graphics.hpp"

namespace zlv
{
	void AssetTraits<VertexShader>::ReleaseID(const AssetID<AssetHandle<VertexShader>> id) noexcept
	{
		// Without a shader component there is nothing to give the id back to, and it is dropped.
		if (IZelvoShader* const shader = ZELVO_ENGINE(Shader))
		{
			shader->releaseVS(id);
		}
	}

	void AssetTraits<PixelShader>::ReleaseID(const AssetID<AssetHandle<PixelShader>> id) noexcept
	{
		// The id must go to releasePS, not releaseVS: the two kinds have separate id spaces, so
		// the same number can name one shader of each.
		if (IZelvoShader* const shader = ZELVO_ENGINE(Shader))
		{
			shader->releasePS(id);
		}
	}

	namespace
	{
		// The renderer a shading language belongs to; Direct3D 11 is not built here, so HLSL is refused under
		// every back end this engine has.
		void RequireRenderer(const EngineOption::Renderer required, const StringView message)
		{
			// The order matters: with no active engine, || skips the renderer query, which goes
			// through a component of that engine.
			if (!IsEngineActive() || (Graphics::GetRendererType() != required))
			{
				throw Error{String{message}};
			}
		}

		// Hands the id through unchanged after reporting a creation. The component call is its
		// argument and so finishes first; a creation that throws is not reported, while a null id
		// is reported like any other.
		template <class ID>
		[[nodiscard]] ID Reported(const ID id) noexcept
		{
			detail::ReportAssetCreated();
			return id;
		}

		constexpr StringView GLSLMessage = U"GLSL must be used with EngineOption::Renderer::OpenGL";
		constexpr StringView HLSLMessage = U"HLSL must be used with EngineOption::Renderer::Direct3D11";

		[[noreturn]] void ThrowOtherLanguage(const StringView message)
		{
			throw Error{String{message}};
		}

		[[nodiscard]] VertexShaderID CreateVS(const VertexShader::GLSLTag, const FilePathView path,
		                                      const Array<ConstantBufferBinding>& bindings)
		{
			// Checked before the component is used, so a wrong renderer or an inactive engine ends
			// in an Error with no id created.
			RequireRenderer(EngineOption::Renderer::OpenGL, GLSLMessage);
			return Reported(ZELVO_ENGINE(Shader)->createVSFromFile(path, U"", bindings));
		}

		[[nodiscard]] PixelShaderID CreatePS(const FilePathView path, const Array<ConstantBufferBinding>& bindings)
		{
			RequireRenderer(EngineOption::Renderer::OpenGL, GLSLMessage);
			return Reported(ZELVO_ENGINE(Shader)->createPSFromFile(path, U"", bindings));
		}
	}

	VertexShader::VertexShader() = default;

	// The base needs the id when it is constructed, so check and creation run inside its
	// initializer. If they throw, no VertexShader exists and its destructor does not run.
	VertexShader::VertexShader(const GLSLTag tag, const FilePathView path, const Array<ConstantBufferBinding>& bindings)
	    : AssetHandle{CreateVS(tag, path, bindings)}
	{
	}

	// Path and entry point are not read. The base gets a default id because it has to be built
	// before the body can make its check; if the body throws, C++ destroys that base again.
	VertexShader::VertexShader(HLSLTag, FilePathView, StringView) : AssetHandle{VertexShaderID{}}
	{
		RequireRenderer(EngineOption::Renderer::Direct3D11, HLSLMessage);
	}

	VertexShader::~VertexShader() = default;

	// Needs a live shader component, unlike ReleaseID, which tests for one.
	const ByteArray& VertexShader::getBinary() const noexcept
	{
		return ZELVO_ENGINE(Shader)->getBinaryVS(id());
	}

	PixelShader::PixelShader() = default;

	PixelShader::PixelShader(GLSLTag, const FilePathView path, const Array<ConstantBufferBinding>& bindings)
	    : AssetHandle{CreatePS(path, bindings)}
	{
	}

	PixelShader::PixelShader(HLSLTag, FilePathView, StringView) : AssetHandle{PixelShaderID{}}
	{
		RequireRenderer(EngineOption::Renderer::Direct3D11, HLSLMessage);
	}

	// Throws under any renderer and without reading the path; the MSL and WGSL constructors below
	// do the same with their own messages.
	PixelShader::PixelShader(ESSLTag, FilePathView, const Array<ConstantBufferBinding>&) : AssetHandle{PixelShaderID{}}
	{
		ThrowOtherLanguage(U"ESSL must be used with EngineOption::Renderer::WebGL2");
	}

	PixelShader::PixelShader(MSLTag, StringView, FilePathView) : AssetHandle{PixelShaderID{}}
	{
		ThrowOtherLanguage(U"MSL must be used with EngineOption::Renderer::Metal");
	}

	PixelShader::PixelShader(WGSLTag, FilePathView, const Array<ConstantBufferBinding>&) : AssetHandle{PixelShaderID{}}
	{
		ThrowOtherLanguage(U"WGSL must be used with EngineOption::Renderer::WebGPU");
	}

	PixelShader::~PixelShader() = default;

	const ByteArray& PixelShader::getBinary() const noexcept
	{
		return ZELVO_ENGINE(Shader)->getBinaryPS(id());
	}

	VertexShader HLSL::vs() const
	{
		// An empty entry point falls back to VS here and to PS in ps below.
		return VertexShader{VertexShader::HLSLTag{}, path, entryPoint.empty() ? StringView{U"VS"} : StringView{entryPoint}};
	}

	PixelShader HLSL::ps() const
	{
		return PixelShader{PixelShader::HLSLTag{}, path, entryPoint.empty() ? StringView{U"PS"} : StringView{entryPoint}};
	}

	VertexShader GLSL::vs() const
	{
		return VertexShader{VertexShader::GLSLTag{}, path, bindings};
	}

	PixelShader GLSL::ps() const
	{
		return PixelShader{PixelShader::GLSLTag{}, path, bindings};
	}

	PixelShader ESSL::ps() const
	{
		return PixelShader{PixelShader::ESSLTag{}, path, bindings};
	}

	PixelShader MSL::ps() const
	{
		// The entry point goes before the path, the reverse of the HLSL constructor's order.
		return PixelShader{PixelShader::MSLTag{}, entryPoint, path};
	}

	PixelShader WGSL::ps() const
	{
		return PixelShader{PixelShader::WGSLTag{}, path, bindings};
	}

	// The choice is made at each call, through the renderer's type, so the engine must be running
	// by then; putting the group together does not ask the renderer.
	PixelShader ShaderGroup::ps() const
	{
		// Only the OpenGL member can be served by the back ends built here; a group without it gives the null
		// shader, as the headless renderer does.
		if ((Graphics::GetRendererType() == EngineOption::Renderer::OpenGL) && glsl)
		{
			return glsl->ps();
		}
		return PixelShader{};
	}

	ShaderGroup ShaderGroup::operator|(const ESSL& s) const
	{
		// Works on a copy, so the left-hand group stays as it was; an ESSL member already in it is
		// replaced in the copy.
		ShaderGroup group = *this;
		group.essl = s;
		return group;
	}

	ShaderGroup ShaderGroup::operator|(const MSL& s) const
	{
		ShaderGroup group = *this;
		group.msl = s;
		return group;
	}

	ShaderGroup ShaderGroup::operator|(const WGSL& s) const
	{
		ShaderGroup group = *this;
		group.wgsl = s;
		return group;
	}

	// A group starts from an HLSL and GLSL pair, and the member operators add the rest: in hlsl |
	// glsl | essl this overload runs first.
	ShaderGroup operator|(const HLSL& hlsl, const GLSL& glsl)
	{
		ShaderGroup group;
		group.hlsl = hlsl;
		group.glsl = glsl;
		return group;
	}

	ShaderGroup operator|(const GLSL& glsl, const HLSL& hlsl)
	{
		// Swapped so that the overload above does the work and either order gives the same group.
		return (hlsl | glsl);
	}
}
