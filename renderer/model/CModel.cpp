#include "renderer/model/CModel.hpp"

namespace zlv
{
	CModel::~CModel() = default;

	void CModel::init() {}

}
