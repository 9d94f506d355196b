/*
 * Builds the billing group register from one constant that carries its query, provider name and
 * texts; the behaviour comes from RegisterScreen and the shared code table helpers.
 */
#include "billing/registers/FaturamentoGrupo.h"

#include "billing/registers/CadastrosDeCobranca.h"

namespace cv::billing {

namespace {
const TabelaDeCodigos Grupos{"Form_FaturamentoGrupo", "Grupos de Faturamento", "ClientDataSet_FaturamentoGrupo",
                             "DataSetProvider_FaturamentoGrupo", "Select * From FATURAMENTOGRUPO",
                             "Aguarde! Pesquisando Grupo de Faturamento", "Deseja excluir este Grupo de faturamento ?", "Grupo", "Grupo"};
}

TForm_FaturamentoGrupo::TForm_FaturamentoGrupo(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(ConfiguracaoDeCodigos(conexao, Grupos), parent), ClientDataSet_FaturamentoGrupo(dataSet())
{
    // Must get the same constant as the base configuration above.
    PreparaTabelaDeCodigos(this, Grupos);
}

} // namespace cv::billing
