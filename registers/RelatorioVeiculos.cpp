/*
 * Asks for a branch, an order and a registration status, and prints the matching vehicles. The
 * constructor fills the branch list from the database, so the connection is used before the form
 * is shown. ImprimirClick turns the selections into query parameters, fetches the vehicles and the
 * server's time, and passes both to ImprimeRelatorioVeiculos on an open job. Positions in the
 * lists carry meaning: they select the SQL order and the status value.
 */
#include "registers/RelatorioVeiculos.h"

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/RelatoriosFrota.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace cv::registers {

TForm_RelatorioVeiculos::TForm_RelatorioVeiculos(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_RelatorioVeiculos"));
    setWindowTitle(QStringLiteral("Relatório de Veículos"));
    // Closing destroys the form, so it has to be created with new, and a pointer kept by the
    // caller dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(this);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    for (const data::Row &r : consulta(m_operacional, QStringLiteral("Select Filial, Sigla From FILIAL")).rows)
        ComboBox_Filial->addItem(r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed());
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    form->addRow(QStringLiteral("Filial "), ComboBox_Filial);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The index goes to SqlRelatorioVeiculos and the text to the printed report, so reordering
    // these items requires the same change in the SQL choice.
    ComboBox_Ordem->addItems({QStringLiteral("Placa"), QStringLiteral("Nome do Motorista + Tipo de Veículo"),
                              QStringLiteral("Tipo de Veículo + Nome do Motorista")});
    ComboBox_Ordem->setCurrentIndex(2);
    form->addRow(QStringLiteral("Orderdenar por"), ComboBox_Ordem);
    ComboBox_TipoCadastro = new QComboBox(this);
    ComboBox_TipoCadastro->setObjectName(QStringLiteral("ComboBox_TipoCadastro"));
    ComboBox_TipoCadastro->addItems({QStringLiteral("ATIVO"), QStringLiteral("INATIVO"), QStringLiteral("TODOS")});
    ComboBox_TipoCadastro->setCurrentIndex(2);
    form->addRow(QStringLiteral("Tipo Cadastro"), ComboBox_TipoCadastro);
    CheckBox_Sintetico = new QCheckBox(QStringLiteral("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    form->addRow(QString(), CheckBox_Sintetico);
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    // "Ajuda" has no help page behind it; F1 presses it so the main window's F1 stays out.
    BitBtn_Ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    BitBtn_Ajuda->setObjectName(QStringLiteral("BitBtn_Ajuda"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    form->addRow(QString(), ProgressBar);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(imprimir);
    botoes->addWidget(BitBtn_Ajuda);
    botoes->addWidget(fechar);
    form->addRow(botoes);
    connect(imprimir, &QPushButton::clicked, this, &TForm_RelatorioVeiculos::ImprimirClick);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(460, 220);
}

void TForm_RelatorioVeiculos::ImprimirClick()
{
    // "TODAS" is compared as a whole before the cut, as its first two letters would otherwise be
    // taken for a code. It sends "%", the SQL LIKE wildcard, in place of a branch.
    const QString filial = ComboBox_Filial->currentText() == QLatin1String("TODAS") ? QStringLiteral("%") : ComboBox_Filial->currentText().left(2);
    static const char *const ativos[] = {"SIM", "NAO", "%"};
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Veículos..."));
    data::DataPacket veiculos;
    QString dataHora;
    try {
        veiculos = consulta(m_operacional, SqlRelatorioVeiculos(ComboBox_Ordem->currentIndex()),
                            {data::Param{QStringLiteral("Filial"), filial},
                             data::Param{QStringLiteral("VeiculoAtivo"), QString::fromLatin1(ativos[ComboBox_TipoCadastro->currentIndex()])}});
        // Fetched inside the try so that a failure here takes the same path as a failed query and
        // nothing is printed.
        dataHora = DataHoraDoServidor(m_operacional).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    } catch (const data::RemoteError &e) {
        // The waiting notice is taken down before the message on this path, and right after the
        // try on the normal one; a new exit between the two needs the same call.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty
    // result uses 1.
    ProgressBar->setMaximum(std::max<int>(int(veiculos.rows.size()), 1));
    ProgressBar->setValue(0);
    if (veiculos.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Sem Veículos para esta Filial"));
        return;
    }
    print::TextSettings s;
    s.pitch = print::Pitch::S17cpp;
    s.lines = 66;
    s.columns = 133;
    s.lpi = print::LinesPerInch::Seis;
    s.preview.enabled = true;
    s.useSpooler = true;
    s.title = QStringLiteral("Relatório de Veículos");
    // The printer model depends on the configured trade name, compared exactly after trimming; a
    // change of case or spelling there switches the model.
    s.printer = shell::Config().NomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES") ? print::PrinterModel::Grafico : print::PrinterModel::Epson;
    print::TextJob job(s);
    // Refusing the set-up leaves before open, so close is not needed.
    if (!job.setup())
        return;
    job.open();
    // The callback receives a progress count and moves the bar, whose maximum was set from the
    // same rows.
    ImprimeRelatorioVeiculos(job, veiculos, {dataHora, ComboBox_Ordem->currentText(), CheckBox_Sintetico->isChecked()},
                             [this](int n) { ProgressBar->setValue(n); });
    job.close();
}

// Keys handled here return without reaching QWidget. After Escape that matters doubly, because
// close has already scheduled the form's deletion.
void TForm_RelatorioVeiculos::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        BitBtn_Ajuda->click();
        return;
    }
    // A true result means the key was consumed, so it is not passed on.
    if (capturaNoCtrlK(this, e))
        return;
    QWidget::keyPressEvent(e);
}

} // namespace cv::registers
