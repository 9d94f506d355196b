/*
 * Sets up the bank screen: configuracaoDeBancos describes the dataset, the statement, the grid and
 * the edit fields, and RegisterScreen works from that description. The constructor only adds the
 * handling of the bank number.
 */
#include "billing/registers/CadastroDeBancos.h"

#include "billing/Consultas.h"
#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "registers/Comum.h"

namespace cv::billing {

using registers::campo;
using registers::t;

namespace {
ui::RegisterConfig configuracaoDeBancos(remote::ConnectionBroker *conexao)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CadastroDeBancos");
    c.caption = QStringLiteral("Cadastro de Bancos");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Bancos"));
    c.connection = faturamento(conexao);
    c.provider = QLatin1String(consultas::ProviderBanco);
    c.commandText = QStringLiteral("Select * From BANCO ");
    c.captions.cadastro = t("Manutenção");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Bancos");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Banco ?");
    c.columns = {{QStringLiteral("Codigo"), t("Código"), 60, {}},
                 {QStringLiteral("Digito"), t("Dígito"), 50, {}},
                 {QStringLiteral("Nome"), QStringLiteral("Nome do Banco"), 360, {}}};
    // The digit comes last here but second in the grid columns.
    c.fields = {campo("Codigo", "Código"), campo("Nome", "Nome do Banco"), campo("Digito", "Dígito")};
    return c;
}
} // namespace

// The base is built before the members, so dataSet() can already be read for ClientDataSet_Bancos,
// a second name for the dataset created in configuracaoDeBancos.
TForm_CadastroDeBancos::TForm_CadastroDeBancos(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(configuracaoDeBancos(conexao), parent), ClientDataSet_Bancos(dataSet())
{
    CompletaComZerosAoSair(this, QStringLiteral("Codigo"));
}

} // namespace cv::billing
