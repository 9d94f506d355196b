#include "registers/Classificacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {

cv::ui::RegisterConfig configuracaoClassificacao(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Classificacao");
    c.caption = QString::fromUtf8("Classificação Fiscal do Cliente");
    c.dataSet = new cv::data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ClassificacaoFiscal"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_ClassificacaoFiscal");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QString::fromUtf8("Deseja excluir esta classificação fiscal ?");
    c.waitMessage = QString::fromUtf8("Aguarde! Pesquisando Classifição Fiscal de Clientes");
    c.columns = {{QStringLiteral("ClassificaoFiscal"), QString::fromUtf8("Classificação"), 100, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 500, {}}};
    c.fields = {campo("ClassificaoFiscal", "Classificação"), campo("Descricao", "Descrição")};
    return c;
}

} // namespace

TForm_Classificacao::TForm_Classificacao(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoClassificacao(conexao(operacional, Servidor::Operacional)), parent)
{
    BotoesDoCatalogo(this);
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *w = control(QStringLiteral("ClassificaoFiscal")))
            w->setFocus();
    });
}

} // namespace cv::registers
