/*
 * Supplies the block code register as one constant of names and texts, read both by the base
 * screen's configuration and by PreparaTabelaDeCodigos.
 */
#include "billing/registers/FaturamentoCodigo.h"

#include "billing/registers/CadastrosDeCobranca.h"

namespace cv::billing {

namespace {
const TabelaDeCodigos Bloqueios{"Form_FaturamentoCodigo", "Código de Bloqueio de Conhecimentos", "ClientDataSet_FaturamentoBloqueio",
                                "DataSetProvider_FaturamentoBloqueio", "Select * From FATURAMENTOBLOQUEIO",
                                "Aguarde! Pesquisando Codigo de bloqueio", "Deseja excluir este Código de bloqueio ?", "CodigoDeBloqueio",
                                "Código"};
}

// The RegisterScreen base is constructed first, so dataSet() can already be called to fill the
// named member.
TForm_FaturamentoCodigo::TForm_FaturamentoCodigo(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(ConfiguracaoDeCodigos(conexao, Bloqueios), parent), ClientDataSet_FaturamentoBloqueio(dataSet())
{
    PreparaTabelaDeCodigos(this, Bloqueios);
}

} // namespace cv::billing
