/*
 * Finds the code of a city whose name and state the caller already has, and lets the user widen
 * the search when that fails. The free function runs the whole sequence: it builds the dialog, has
 * Ativa make the exact search before anything is shown, runs it modally and reads the code from
 * the current row. Both searches end in abre, which ties the accept button to the latest result.
 * The dataset is a child of the dialog and goes away with it.
 */
#include "shell/ConsultaCidade2.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

TForm_ConsultaCidade2::TForm_ConsultaCidade2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_ConsultaCidade2"));
    setWindowTitle(QStringLiteral("Consulta de Cidades"));
    ClientDataSet_Cidade = new data::ClientDataSet(this);
    ClientDataSet_Cidade->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Cidade->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    DBGrid_Cidade = CriaGradeConsulta(this, ClientDataSet_Cidade,
                                      {{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                       {QStringLiteral("Cidade"), {}, 260, {}},
                                       {QStringLiteral("Uf"), {}, 40, {}}},
                                      QStringLiteral("DBGrid_Cidade"));
    raiz->addWidget(DBGrid_Cidade, 1);
    auto *outras = new QHBoxLayout;
    Edit_OutrasCidades = new QLineEdit;
    outras->addWidget(Edit_OutrasCidades, 1);
    Button_OutrasCidades = new QPushButton(QStringLiteral("Outras Cidades"));
    outras->addWidget(Button_OutrasCidades);
    raiz->addLayout(outras);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    Button_Aceitar = new QPushButton(QStringLiteral("Aceitar a Cidade Selecionada"));
    // Stays disabled until abre has found something to accept.
    Button_Aceitar->setEnabled(false);
    Button_Cancelar = new QPushButton(QStringLiteral("Cancelar"));
    botoes->addWidget(Button_Aceitar);
    botoes->addWidget(Button_Cancelar);
    raiz->addLayout(botoes);

    connect(Button_OutrasCidades, &QPushButton::clicked, this, [this] { Button_OutrasCidadesClick(); });
    connect(Button_Aceitar, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    InstalaTeclasDeConsulta(this, ClientDataSet_Cidade, Qt::Key_F9, Qt::Key_F10);
    resize(440, 380);
}

void TForm_ConsultaCidade2::abre()
{
    // Set after each search, so a fruitless wider search also takes back an acceptance the first
    // one had allowed.
    Button_Aceitar->setEnabled(AbreComEspera(*ClientDataSet_Cidade, QString()));
}

void TForm_ConsultaCidade2::Ativa(const QString &Cidade, const QString &Uf)
{
    // The caller's name is matched whole: a partial name finds nothing until "Outras Cidades".
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->params().clear();
    // The ESCAPE clause qualifies the LIKE, so it has to stand directly after it and before the
    // state condition.
    ClientDataSet_Cidade->setCommandText(QStringLiteral("Select CodigoDaCidade,Cidade,Uf from Cidade where Cidade like :Cidade")
                                         + QLatin1String(ClausulaEscape) + QStringLiteral(" and Uf=:Uf"));
    ClientDataSet_Cidade->setParam(QStringLiteral("Cidade"), EscapaLike(Cidade.trimmed()));
    ClientDataSet_Cidade->setParam(QStringLiteral("Uf"), Uf.trimmed());
    // Puts the name in the box so that "Outras Cidades" can widen the same search without
    // retyping.
    Edit_OutrasCidades->setText(Cidade.trimmed());
    abre();
}

void TForm_ConsultaCidade2::Button_OutrasCidadesClick()
{
    ClientDataSet_Cidade->close();
    // Ativa's query also had a Uf parameter; this one has just the name, so the old list must not
    // remain.
    ClientDataSet_Cidade->params().clear();
    ClientDataSet_Cidade->setCommandText(QStringLiteral("Select CodigoDaCidade,Cidade,Uf from Cidade where Cidade like :Cidade")
                                         + QLatin1String(ClausulaEscape));
    // The wildcards go on after escaping, or they would be escaped too. Typing "cruz" gives
    // "%CRUZ%", which finds "SANTA CRUZ"; an empty box gives "%%", which matches any name in any
    // state.
    ClientDataSet_Cidade->setParam(QStringLiteral("Cidade"), u'%' + EscapaLike(Edit_OutrasCidades->text().trimmed().toUpper()) + u'%');
    abre();
}

QString ConsultaCidade2(const QString &Cidade, const QString &Uf)
{
    TForm_ConsultaCidade2 dlg(QApplication::activeWindow());
    dlg.Ativa(Cidade, Uf);
    // Acceptance is not enough: a row must exist before its field is read. Cancelling and finding
    // nothing both return an empty text, so the caller cannot tell them apart.
    if (ui::runModal(dlg) != QDialog::Accepted || !dlg.ClientDataSet_Cidade->active() || dlg.ClientDataSet_Cidade->isEmpty())
        return {};
    // Read here, while the dialog and its dataset are still alive.
    return dlg.ClientDataSet_Cidade->fieldByName(QStringLiteral("CodigoDaCidade"))->asString();
}

} // namespace cv::shell
