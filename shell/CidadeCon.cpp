#include "shell/CidadeCon.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_CidadeCon::TForm_CidadeCon(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_CidadeCon"));
    setWindowTitle(QStringLiteral("Consulta de Cidade pelo Nome da Cidade"));
    ClientDataSet_Cidade = new data::ClientDataSet(this);
    ClientDataSet_Cidade->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Cidade->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nome da Cidade")));
    Edit_Cidade = new QLineEdit;
    linha->addWidget(Edit_Cidade, 1);
    raiz->addLayout(linha);
    DBGrid_Cidade = CriaGradeConsulta(this, ClientDataSet_Cidade,
                                      {{QStringLiteral("Cidade"), {}, 280, {}}, {QStringLiteral("Uf"), {}, 40, {}}},
                                      QStringLiteral("DBGrid_Cidade"));
    raiz->addWidget(DBGrid_Cidade, 1);
    raiz->addLayout(LinhaOkCancelar(this, Button_OK, Button_Cancelar));

    connect(Edit_Cidade, &QLineEdit::editingFinished, this, [this] { Edit_CidadeExit(); });
    InstalaTeclasDeConsulta(this, ClientDataSet_Cidade, Qt::Key_F9, Qt::Key_F10);
    resize(420, 360);
}

void TForm_CidadeCon::Edit_CidadeExit()
{
    const QString texto = Edit_Cidade->text().trimmed().toUpper();
    if (texto.isEmpty())
        return;
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->params().clear();
    ClientDataSet_Cidade->setCommandText(QStringLiteral("Select Cidade,Uf from CIDADE where Cidade Like :P0") + QLatin1String(ClausulaEscape));
    ClientDataSet_Cidade->setParam(QStringLiteral("P0"), EscapaLike(texto) + u'%');
    const bool achou = AbreComEspera(*ClientDataSet_Cidade, QString());
    Button_OK->setEnabled(achou);
    if (!achou) {
        if (ClientDataSet_Cidade->active())
            ui::showMessage(QStringLiteral("Cidade não Cadastrada"));
        Edit_Cidade->setFocus();
    } else if (ClientDataSet_Cidade->recordCount() == 1) {
        Button_OK->setFocus();
    } else {
        DBGrid_Cidade->setFocus();
    }
}

void TForm_CidadeCon::keyPressEvent(QKeyEvent *e)
{
    // Escape goes back to the search, it does not close.
    if (e->key() == Qt::Key_Escape) {
        Edit_Cidade->setFocus();
        Edit_Cidade->selectAll();
        return;
    }
    QDialog::keyPressEvent(e);
}

TForm_CidadeCon *TForm_CidadeCon::instancia()
{
    static QPointer<TForm_CidadeCon> form;
    if (!form)
        form = new TForm_CidadeCon;
    return form;
}

void TForm_CidadeCon::SelecionaCidade(QString &Cidade, QString &Uf)
{
    Cidade.clear();
    Uf.clear();
    TForm_CidadeCon *dlg = instancia();
    dlg->Edit_Cidade->setFocus();
    if (ui::runModal(*dlg) != QDialog::Accepted || !dlg->ClientDataSet_Cidade->active() || dlg->ClientDataSet_Cidade->isEmpty())
        return;
    Cidade = dlg->ClientDataSet_Cidade->fieldByName(QStringLiteral("Cidade"))->asString();
    Uf = dlg->ClientDataSet_Cidade->fieldByName(QStringLiteral("Uf"))->asString();
}

} // namespace cv::shell
