#include "contracts/Instalacao.h"

#include "shell/Config.h"

namespace cv::contracts::instalacao {

bool descontoDePedagio(const shell::TConfig &c) { return c.NomeFantasia == QLatin1String("FENDRAL"); }
bool regraDoSaldoNoContratoDoCliente(const shell::TConfig &c)
{
    return c.NomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES");
}

} // namespace cv::contracts::instalacao
