/*
 * Sets up the register of transshipment branches, in which a row names an origin, a destination
 * and the branch in between. Nearly all behavior comes from RegisterScreen, driven by the
 * configuration built here; the constructor then adds the help button, the length limits and the
 * starting field. Those steps need the controls, so they can only follow the base class
 * constructor.
 */
#include "registers/FilialTransbordo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

#include <QLineEdit>

namespace cv::registers {

namespace {
// The names in the columns and in the fields must match those of FILIALTRANSBORDO, since the
// Select brings its columns unrenamed.
cv::ui::RegisterConfig configuracaoFilialTransbordo(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FilialTransbordo");
    c.caption = QStringLiteral("Cadastro de Filial para Transbordo");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_FilialTransbordo"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_FilialTransbordo");
    c.commandText = QStringLiteral("Select * from FILIALTRANSBORDO");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Rota ?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Filial para transbordo");
    c.columns = {{QStringLiteral("FilialOrigem"), QStringLiteral("Filial Origem"), 100, {}},
                 {QStringLiteral("FilialDestino"), QStringLiteral("Filial Destino"), 100, {}},
                 {QStringLiteral("FilialTransbordo"), QStringLiteral("Filial de Transbordo"), 140, {}}};
    c.fields = {campo("FilialOrigem", "Filial Origem"), campo("FilialDestino", "Filial Destino"),
                campo("FilialTransbordo", "Filial de Transbordo")};
    return c;
}
} // namespace

TForm_FilialTransbordo::TForm_FilialTransbordo(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoFilialTransbordo(conexao(operacional, Servidor::Operacional)), parent)
{
    ClientDataSet_FilialTransbordo = dataSet();
    BotaoDeAjuda(this, QStringLiteral("Ajuda"));
    // Branch codes take at most two characters: after "12" a third key is ignored. A control that
    // is not a line edit is skipped.
    for (const char *f : {"FilialOrigem", "FilialDestino", "FilialTransbordo"})
        if (auto *e = qobject_cast<QLineEdit *>(control(QString::fromLatin1(f))))
            e->setMaxLength(2);
    setFirstEdit(control(QStringLiteral("FilialOrigem")));
}

} // namespace cv::registers
