/*
 * Fills a modal picker with the general freight tables and hands back the name of the row taken.
 * The constructor builds dataset, grid and buttons and opens the query at once, so the rows are
 * loaded before the dialog is shown. EscolheTabelaGeral runs the dialog and reads the current row
 * only after it was accepted, by the OK button or by Enter in the grid. The quotation picker
 * differs only in its object name.
 */
#include "freight/telas/TabelaGeral.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/ModalRunner.h"
#include "shell/DiversosTela.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

TForm_TabelaGeral::TForm_TabelaGeral(remote::ConnectionBroker *comercial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_TabelaGeral"));
    setWindowTitle(QStringLiteral("Tabela Geral"));
    shell::TeclaDeAjuda(this);
    resize(560, 360);
    ClientDataSet_TabelaGeral = new data::ClientDataSet(this);
    ClientDataSet_TabelaGeral->setObjectName(QStringLiteral("ClientDataSet_TabelaGeral"));
    // Server, provider and command text have to be in place before AbreComEspera opens the dataset
    // at the end of this constructor.
    ClientDataSet_TabelaGeral->setRemoteServer(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial);
    ClientDataSet_TabelaGeral->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_TabelaGeral->setCommandText(QLatin1String(kConsultaTabelaGeral));
    auto *l = new QVBoxLayout(this);
    DBGrid_TabelaGeral = shell::CriaGradeConsulta(this, ClientDataSet_TabelaGeral,
                                                  {{QStringLiteral("Tabela"), QStringLiteral("Tabela"), 160, {}},
                                                   {QStringLiteral("Cadastro"), QStringLiteral("Cadastro"), 90, QStringLiteral("dd/mm/yyyy")},
                                                   {QStringLiteral("Observacao1"), QStringLiteral("Observação"), 280, {}}},
                                                  QStringLiteral("DBGrid_TabelaGeral"));
    DBGrid_TabelaGeral->installEventFilter(this);
    l->addWidget(DBGrid_TabelaGeral, 1);
    QHBoxLayout *botoes = shell::LinhaOkCancelar(this, Button_OK, Button_Cancelar);
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    connect(Button_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->insertWidget(0, Button_Fechar);
    l->addLayout(botoes);
    shell::InstalaTeclasDeConsulta(this, ClientDataSet_TabelaGeral, Qt::Key_F10, Qt::Key_F11);
    // The enabled state of OK also governs Enter, since eventFilter tests it before accepting.
    if (shell::AbreComEspera(*ClientDataSet_TabelaGeral, QString()))
        Button_OK->setEnabled(true);
}

QString TForm_TabelaGeral::tabelaEscolhida() const
{
    const data::ClientDataSet *ds = ClientDataSet_TabelaGeral;
    if (!ds->active() || ds->isEmpty())
        return {};
    // A closed or empty dataset has no current row to read and gives an empty string, which
    // callers cannot tell from a cancelled dialog.
    return ds->fieldByName(QStringLiteral("Tabela"))->asString().trimmed();
}

bool TForm_TabelaGeral::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid_TabelaGeral && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Enter goes through the button, so key and mouse share one path; returning true keeps the
        // key from the grid. With OK disabled the key gets its ordinary handling.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && Button_OK->isEnabled()) {
            Button_OK->click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TForm_TabelaGeralCotacao::TForm_TabelaGeralCotacao(remote::ConnectionBroker *comercial, QWidget *parent)
    : TForm_TabelaGeral(comercial, parent)
{
    // The base constructor has already run and set its own name; this replaces it.
    setObjectName(QStringLiteral("Form_TabelaGeralCotacao"));
}

QString EscolheTabelaGeral(bool cotacao, remote::ConnectionBroker *comercial)
{
    std::unique_ptr<TForm_TabelaGeral> d;
    if (cotacao)
        d = std::make_unique<TForm_TabelaGeralCotacao>(comercial);
    else
        d = std::make_unique<TForm_TabelaGeral>(comercial);
    if (ui::runModal(*d) != QDialog::Accepted)
        return {};
    // The dialog owns the dataset, so the name is copied out before d is destroyed.
    return d->tabelaEscolhida();
}

} // namespace cv::freight
