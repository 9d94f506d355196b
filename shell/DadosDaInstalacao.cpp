#include "shell/DadosDaInstalacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"

namespace cv::shell {

namespace {

cv::ui::RegisterConfig configuracao(cv::data::ProviderConnection *acesso)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_DadosDaInstalacao");
    c.caption = QString::fromUtf8("Dados da Instalação");
    c.dataSet = new cv::data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_DadoDaInstalacao"));
    c.connection = acesso ? acesso : dmConexao().ConnectionBroker_Acesso;
    c.provider = QStringLiteral("DataSetProvider_DadoDaInstalacao");
    c.commandText = QStringLiteral("Select Chave, Valor from DadoDaInstalacao order by Chave");
    c.deleteQuestion = QStringLiteral("Deseja excluir este dado da instalação?");
    c.waitMessage = QString::fromUtf8("Aguarde! Pesquisando Dados da Instalação");
    c.columns = {{QStringLiteral("Chave"), QStringLiteral("Chave"), 300, {}}, {QStringLiteral("Valor"), QStringLiteral("Valor"), 420, {}}};
    // the keys the programs read; a value is kept as typed (CNPJ roots, legal names)
    const QStringList chaves{QLatin1String(chave::RazaoSocialDaFilial02NoExtrato), QLatin1String(chave::RaizesDaFaturaDoGrupo),
                             QLatin1String(chave::RaizesDoCnpjDoGrupo), QLatin1String(chave::RazaoSocialDaFilial02NoRecibo),
                             QLatin1String(chave::RazaoSocialDaFilial02NaRelacao)};
    c.fields = {cv::ui::editField("Chave", "Chave", cv::ui::EditKind::Combo, chaves),
                cv::ui::editField("Valor", "Valor", cv::ui::EditKind::Text, {}, false)};
    return c;
}

} // namespace

TForm_DadosDaInstalacao::TForm_DadosDaInstalacao(cv::data::ProviderConnection *acesso, QWidget *parent)
    : RegisterScreen(configuracao(acesso), parent)
{
    ClientDataSet_DadoDaInstalacao = dataSet();
    // wide enough for the key and a value of CNPJ roots side by side
    resize(780, 360);
    // this workstation prints with what it stored from the next print on
    connect(this, &RegisterScreen::afterApply, this, [](bool) { esqueceDadosDaInstalacao(); });
}

} // namespace cv::shell
