/*
 * Sets up two plain registers, account types and cost-centre units, on the base register screen.
 * Each constructor hands a RegisterConfig to the base class, which then supplies the dataset
 * through dataSet(); what differs from the standard behaviour is hooked on afterwards, a default
 * for new types and an optional key for new units. All their data goes through one broker, given
 * by the caller or taken from dmConexao.
 */
#include "finance/accounts/CadastrosDasContas.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "platform/data/ClientDataSet.h"
#include "shell/Conexao.h"

#include <QWidget>

namespace cv::finance::contas {

using namespace comum;

using data::ClientDataSet;

namespace {

// Fills in what both registers share; the callers add questions, columns and fields to the copy
// returned. The dataset is created here without a parent and travels inside the configuration.
ui::RegisterConfig base(const char *objectName, const char *caption, const char *conjunto, const char *provider, const char *sql,
                        remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig c;
    c.objectName = QLatin1String(objectName);
    c.caption = u8(caption);
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QLatin1String(conjunto));
    // A null broker, the default in both constructors, means the shared one.
    c.connection = faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento;
    c.provider = QLatin1String(provider);
    c.commandText = QLatin1String(sql);
    c.captions.cadastro = u8("Manutenção");
    return c;
}

ui::RegisterConfig tiposDeConta(remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig c = base("Form_TipoDeContas", "Cadastro de Tipo de Contas", "ClientDataSet_TipoDeConta", ProviderTipoDeConta,
                                TiposDeConta, faturamento);
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Tipo de Contas");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Item?");
    c.columns = {{QStringLiteral("TipoDeConta"), QStringLiteral("Tipos de Conta Cadastrado"), 260, {}},
                 {QStringLiteral("AutoNumeracaoDoc"), u8("Auto Nº"), 70, {}}};
    // The combo offers the literal texts SIM and NAO; the default set for a new row must stay one
    // of them.
    c.fields = {ui::editField("TipoDeConta", "Descrição"),
                ui::editField("AutoNumeracaoDoc", "Auto Numeração no Documento", ui::EditKind::Combo, {QStringLiteral("SIM"), QStringLiteral("NAO")})};
    return c;
}

ui::RegisterConfig unidades(remote::ConnectionBroker *faturamento)
{
    ui::RegisterConfig c = base("Form_CentroDeCustoUnidade", "Unidade de Centro de Custo", "ClientDataSet_Unidade", ProviderCCUnidade,
                                Unidades, faturamento);
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Unidade de Centro de Custo ?");
    c.columns = {{QStringLiteral("CentroDeCustoUnidade"), QStringLiteral("Codigo"), 80, {}}, {QStringLiteral("Conteudo"), QStringLiteral("Conteudo"), 360, {}}};
    // The key is shown as a column but gets no edit control, since users do not type it.
    c.fields = {ui::editField("Conteudo", "Unidad de Centro de Custo")};
    return c;
}

} // namespace

// The dataset member can be taken in the initialiser list because the base class, built first,
// already has the configuration.
TForm_TipoDeContas::TForm_TipoDeContas(remote::ConnectionBroker *faturamento, QWidget *parent)
    : RegisterScreen(tiposDeConta(faturamento), parent), ClientDataSet_TipoDeConta(dataSet())
{
    // Hooked on afterNew because the value can be written only once the new row exists. Automatic
    // numbering therefore starts off unless the user turns it on.
    connect(this, &ui::RegisterScreen::afterNew, this, [this] {
        ClientDataSet_TipoDeConta->fieldByName(QStringLiteral("AutoNumeracaoDoc"))->setAsString(QStringLiteral("NAO"));
        if (QWidget *w = control(QStringLiteral("TipoDeConta")))
            w->setFocus();
    });
}

TForm_CentroDeCustoUnidade::TForm_CentroDeCustoUnidade(remote::ConnectionBroker *faturamento, QWidget *parent)
    : RegisterScreen(unidades(faturamento), parent), ClientDataSet_Unidade(dataSet())
{
    // the key is the server's numbering, never a workstation's tick counter
    ClientDataSet_Unidade->afterOpen = [](ClientDataSet &ds) {
        // Without this a new unit would be held back for its blank key before reaching the server.
        // It is repeated on each open, when the fields are at hand.
        if (data::Field *f = ds.findField(QStringLiteral("CentroDeCustoUnidade")))
            f->setRequired(false);
    };
}

} // namespace cv::finance::contas
