/*
 * Builds a form for a period, an order and two filters, and prints the vehicle departures that
 * match. The click handler runs the whole path: it turns the fields into query parameters, fetches
 * the rows through the operational connection, sets up a text job and renders the report into it.
 * When the box is ticked, the plain text of that same job is also written to disk. The combo boxes
 * pass their positions, not their captions, to the query, so the order of their items is part of
 * the contract.
 */
#include "registers/AlteracaoVeiculo.h"

#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/RelatoriosFrota.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace cv::registers {

TForm_AlteracaoVeiculo::TForm_AlteracaoVeiculo(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_AlteracaoVeiculo"));
    setWindowTitle(QStringLiteral("Relatório de Últimas Alterações (Motorista & Veículos)"));
    // Closing the window destroys it, so it must be created with new and no pointer to it may be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(this);
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Edit_Inicio = new ui::MaskEdit(this);
    Edit_Inicio->setObjectName(QStringLiteral("Edit_Inicio"));
    Edit_Inicio->setEditMask(QStringLiteral("99/99/9999;1;_"));
    // Written in dd/MM/yyyy because ImprimirClick parses the field with exactly that pattern; the
    // mask, the initial value and the parsing have to change together.
    Edit_Inicio->setValue(hoje);
    Edit_Fim = new ui::MaskEdit(this);
    Edit_Fim->setObjectName(QStringLiteral("Edit_Fim"));
    Edit_Fim->setEditMask(QStringLiteral("99/99/9999;1;_"));
    Edit_Fim->setValue(hoje);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(Edit_Inicio);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(Edit_Fim);
    form->addRow(QStringLiteral("Período"), periodo);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // The index of the chosen item goes to SqlRelatorioSaidas as the sort order, so inserting or
    // moving an entry changes the query. The caption is printed in the report header.
    ComboBox_Ordem->addItems({QStringLiteral("Quantidade Saída"), QStringLiteral("Nome do Motorista"), QStringLiteral("Placa do Veículo")});
    form->addRow(QStringLiteral("Order de Saída"), ComboBox_Ordem);
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // As with the order, the position is the filter value used for both the SQL and its
    // parameters; index 1 is preselected.
    ComboBox_Tipo->addItems({QStringLiteral("Veículo da Casa"), QStringLiteral("Veículo Agregado"), QStringLiteral("Todos")});
    ComboBox_Tipo->setCurrentIndex(1);
    form->addRow(QStringLiteral("Tipo de Veículo"), ComboBox_Tipo);
    ComboBox_Ativo = new QComboBox(this);
    ComboBox_Ativo->setObjectName(QStringLiteral("ComboBox_Ativo"));
    ComboBox_Ativo->addItems({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
    form->addRow(QStringLiteral("Ativo/Inativo"), ComboBox_Ativo);
    CheckBox_SalvarTxt = new QCheckBox(QStringLiteral("Salvar em TXT"), this);
    CheckBox_SalvarTxt->setObjectName(QStringLiteral("CheckBox_SalvarTxt"));
    form->addRow(QString(), CheckBox_SalvarTxt);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    form->addRow(QString(), ProgressBar);
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    form->addRow(imprimir, fechar);
    connect(imprimir, &QPushButton::clicked, this, &TForm_AlteracaoVeiculo::ImprimirClick);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(480, 240);
}

QString TForm_AlteracaoVeiculo::ArquivoTxt()
{
    return QDir(os::installFolder()).filePath(QStringLiteral("Relatório de Saídas.TXT"));
}

// Replaces any earlier file and writes the bytes as given, with no line-end conversion. Success
// requires the full length to be written and the flush to work, since a full disk may show only
// when buffered data is pushed out.
bool TForm_AlteracaoVeiculo::GravaTxt(const QByteArray &conteudo)
{
    QFile f(ArquivoTxt());
    // The result is not looked at here: if the folder cannot be made, opening the file fails and
    // the user gets the failure message.
    QDir().mkpath(QFileInfo(f).absolutePath());
    // the message says the file is there only when it was written
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(conteudo) == conteudo.size() && f.flush()) {
        ui::showMessage(QStringLiteral("TXT Gerado na Pasta C:\\Carrovelox 3.0"));
        return true;
    }
    ui::showMessage(QStringLiteral("Não foi possível gravar ") + f.fileName());
    return false;
}

void TForm_AlteracaoVeiculo::ImprimirClick()
{
    const QDate inicio = QDate::fromString(Edit_Inicio->value(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(Edit_Fim->value(), QStringLiteral("dd/MM/yyyy"));
    const int tipo = ComboBox_Tipo->currentIndex(), ativo = ComboBox_Ativo->currentIndex();
    // The same tipo and ativo build the parameters here and the statement below; both must get
    // equal values for the placeholders and the bound parameters to agree.
    const data::Params p = ParametrosDeSaidas(inicio, fim, {QStringLiteral("DOCUMENTO IMPRESSO")}, tipo, ativo);
    shell::MostraProcessa(QStringLiteral("Aguarde...Pesquisando Saídas!"));
    data::DataPacket saidas;
    try {
        saidas = consulta(m_operacional, SqlRelatorioSaidas(ComboBox_Ordem->currentIndex(), tipo, ativo), p);
    } catch (const data::RemoteError &e) {
        // The wait window is closed on this path and on the normal one, in both cases before any
        // message box appears.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    // A maximum of 0 would turn a QProgressBar into an endless busy indicator, so an empty result
    // uses 1; three rows give a maximum of 3.
    ProgressBar->setMaximum(std::max<int>(int(saidas.rows.size()), 1));
    ProgressBar->setValue(0);
    // Stops before the print set-up, so an empty period never asks for a printer; the focus
    // returns to the start date for another try.
    if (saidas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Não Existe Movimento para o Período Informado!!"));
        Edit_Inicio->setFocus();
        return;
    }
    print::TextSettings s;
    s.preview.enabled = true;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.showRead = false;
    s.preview.caption = QStringLiteral("Relatório quantidade de Saída de Veículo no Período - Entregas (RE)");
    s.pitch = print::Pitch::S17cpp;
    s.lines = 66;
    s.columns = 132;
    s.lpi = print::LinesPerInch::Seis;
    s.useSpooler = true;
    s.title = QStringLiteral("Relatório de Quantidade de Saída de Veículo no Período - Entregas (RE)");
    // Ticking the box does more than save a file: it also switches the printer model the job is
    // rendered for.
    s.printer = CheckBox_SalvarTxt->isChecked() ? print::PrinterModel::Epson : print::PrinterModel::Grafico;
    print::TextJob job(s);
    // the register listings go through the print set-up first; cancelled, nothing is printed or saved
    if (!job.setup())
        return;
    // Opened only once the set-up is accepted; the report is then rendered into it, and close
    // comes after the text has been taken.
    job.open();
    const shell::TConfig &cfg = shell::Config();
    // The header shows the company data from the configuration, with city and state joined as in
    // "Santos-SP", plus the captions of the chosen order and type. The callback moves the bar by
    // the count the report passes in.
    ImprimeRelatorioSaidas(job, saidas,
                           {cfg.RazaoSocial, QStringList{cfg.TipoDeEndereco.trimmed(), cfg.Endereco.trimmed(), cfg.Numero.trimmed()}.join(u' '),
                            cfg.Cidade.trimmed() + u'-' + cfg.Uf.trimmed(), ComboBox_Ordem->currentText(), ComboBox_Tipo->currentText(), inicio, fim},
                           [this](int n) { ProgressBar->setValue(n); });
    // Needs the rendered document, so it follows the report and precedes close. A failed write is
    // told to the user by GravaTxt and does not stop the job from being closed.
    if (CheckBox_SalvarTxt->isChecked())
        GravaTxt(print::plainText(job.document()));
    job.close();
}

} // namespace cv::registers
