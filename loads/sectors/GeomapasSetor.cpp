/*
 * Generates sectors from the street file through repeated server calls, each covering a batch of
 * streets. The first time the window is shown it loads the street list. Button_GerarSetoresClick
 * then has conferemAsCidades match every municipality to a registered city, reloads the list and
 * calls the server until no continuation code comes back. Both steps use the broker kept in
 * m_operacional.
 */
#include "loads/sectors/GeomapasSetor.h"

#include "loads/sectors/Consultas.h"
#include "loads/sectors/TeclasDaConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads::sectors {

TForm_GeomapasSetor::TForm_GeomapasSetor(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_GeomapasSetor"));
    setWindowTitle(QStringLiteral("Gerar Setor do Geomapas"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Logra = new data::ClientDataSet(this);
    ClientDataSet_Logra->setObjectName(QStringLiteral("ClientDataSet_Logra"));
    ClientDataSet_Logra->setRemoteServer(m_operacional);
    ClientDataSet_Logra->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    DBGrid_Logra = shell::CriaGradeConsulta(this, ClientDataSet_Logra,
                                            {{QStringLiteral("Cep"), QStringLiteral("Cep"), 90, {}},
                                             {QStringLiteral("RefGeo"), QStringLiteral("RefGeo"), 90, {}},
                                             {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 220, {}}},
                                            QStringLiteral("DBGrid_Logra"));
    raiz->addWidget(DBGrid_Logra, 1);
    auto *linha = new QHBoxLayout;
    Label_Registros = new QLabel(this);
    Label_Registros->setObjectName(QStringLiteral("Label_Registros"));
    Label_Processados = new QLabel(this);
    Label_Processados->setObjectName(QStringLiteral("Label_Processados"));
    linha->addWidget(Label_Registros);
    linha->addWidget(Label_Processados);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    linha->addWidget(ProgressBar, 1);
    Button_GerarSetores = new QPushButton(QStringLiteral(" Gerar Setores "), this);
    Button_GerarSetores->setObjectName(QStringLiteral("Button_GerarSetores"));
    linha->addWidget(Button_GerarSetores);
    raiz->addLayout(linha);
    connect(Button_GerarSetores, &QPushButton::clicked, this, [this] { Button_GerarSetoresClick(); });

    // Held as a callable member, so conferemAsCidades does not depend on the dialog itself.
    // Returning false means cancelled and leaves the argument untouched. The name is upper-cased
    // because the lookup compares it for equality.
    pedeCidade = [this](QString &cidade) {
        QInputDialog d(this);
        d.setWindowTitle(QStringLiteral("Informe a Cidade corretamente "));
        d.setLabelText(QStringLiteral("Cidade"));
        d.setTextValue(QString());
        if (ui::runModal(d) != QDialog::Accepted)
            return false;
        cidade = d.textValue().trimmed().toUpper();
        return true;
    };
    setMinimumSize(620, 460);
}

// A window can be shown many times, for instance after being hidden, but the list is loaded once.
// The flag is set before loading, so a show event arriving meanwhile does not start a second load.
void TForm_GeomapasSetor::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_aberta) {
        m_aberta = true;
        abreRuas();
    }
}

// Also run before each generation, so that the grid and the count reflect municipalities just
// renamed. An unopened dataset counts as 0 records.
void TForm_GeomapasSetor::abreRuas()
{
    shell::AbreConsulta(*ClientDataSet_Logra, QLatin1String(consulta::RuasGeomapas), {},
                        QStringLiteral("Aguarde! Pesquisando Tabela do Geomapas"));
    Label_Registros->setText(QStringLiteral("Registros: %1").arg(ClientDataSet_Logra->active() ? ClientDataSet_Logra->recordCount() : 0));
}

// Looks up each distinct municipality among the cities of SP and has the unknown ones renamed on
// the server. If "S PAULO" is not registered and the user types "SAO PAULO", the call receives the
// pair "S PAULO", "SAO PAULO". Renames already sent stay in place when a later one is cancelled;
// the next run finds those names registered and passes over them.
bool TForm_GeomapasSetor::conferemAsCidades()
{
    const data::DataPacket municipios = registers::consulta(m_operacional, QLatin1String(consulta::MunicipiosGeomapas));
    for (const data::Row &linha : municipios.rows) {
        // Kept apart from nome, which the typed answers overwrite, because the rename needs the
        // old name as its key.
        const QString municipio = linha.value(0).toString().trimmed();
        QString nome = municipio;
        auto cadastrada = [this](const QString &cidade) {
            return !registers::consulta(m_operacional, QLatin1String(consulta::CidadeDeSaoPaulo),
                                        {{QStringLiteral("P0"), QStringLiteral("SP")}, {QStringLiteral("P1"), cidade}})
                        .rows.isEmpty();
        };
        if (cadastrada(nome))
            continue;
        // asked until a registered SP city is typed; cancelling stops the generation
        do {
            // Shows the name last rejected: first the file's own, then whatever was typed. An
            // empty answer is looked up like any other and asked again if not found.
            ui::showMessage(QString::fromUtf8("Cidade não Cadastrada: ") + nome);
            if (!pedeCidade(nome))
                return false;
        } while (!cadastrada(nome));
        m_operacional->appServer().call(QStringLiteral("RenomeiaMunicipioGeomapas"), {remote::Arg(municipio), remote::Arg(nome)});
    }
    return true;
}

// Returns true only when the server has reported the end; a cancelled city check and an exception
// both give false. An exception from the check, the reload or a batch ends the run with its text
// in a message.
bool TForm_GeomapasSetor::Button_GerarSetoresClick()
{
    try {
        if (!conferemAsCidades())
            return false;
        abreRuas();
        const int total = ClientDataSet_Logra->active() ? ClientDataSet_Logra->recordCount() : 0;
        // Qt shows a range of 0 to 0 as a busy indicator, so the maximum is at least 1 even with
        // no streets.
        ProgressBar->setRange(0, qMax(total, 1));
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
        int processados = 0;
        QString cep;
        // Each reply is "code;count", and the code is sent back as the starting point of the next
        // call. With replies "01310100;500" and ";120", the total goes from 500 to 620 and the
        // empty code ends the loop. The first call sends an empty code, hence the test at the end.
        // A reply without a semicolon adds 0.
        do {
            const QStringList r = m_operacional->appServer()
                                      .call(QStringLiteral("GerarSetoresGeomapas"), {remote::Arg(cep), remote::Arg(ruasPorChamada)})
                                      .toString()
                                      .split(u';');
            cep = r.value(0);
            processados += r.value(1).toInt();
            Label_Processados->setText(QStringLiteral("Processados: %1").arg(processados));
            // QProgressBar ignores values above its maximum, so the count is capped in case the
            // server handles more streets than the grid loaded.
            ProgressBar->setValue(qMin(processados, total));
            // The loop runs in the interface thread; without this the label and the bar would not
            // repaint between calls.
            QApplication::processEvents();
        } while (!cep.isEmpty());
        return true;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
}

void TForm_GeomapasSetor::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaConsulta(this, e, nullptr, 0, 0))
        QWidget::keyPressEvent(e);
}

} // namespace cv::loads::sectors
