/*
 * Runs the clerk's two DataSul screens: one writes the return file for a sender and period, the
 * other takes a remittance in and carries it to bills of lading. The export path goes from the
 * queries in `carregaRetornoDataSul` through `linhasDoRetorno` to a text file chosen by the clerk.
 * The import screen holds three nested datasets, batch over lines over correction row, and all its
 * grids and edits look at the current row of those. Importing, releasing, generating and deleting
 * are remote calls by batch key; only the corrections go back through the batch dataset. Stored
 * corrections are what the server works on, so `Liberar` and `Gerar` call `Confirmar` first, then
 * re-read the batch to show what changed.
 */
#include "edi/partners/TelasDataSul.h"

#include "edi/export/RegistroEdi.h"
#include "edi/import/GradeEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/TextFile.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::edi {

namespace {

QString u8s(const char *s) { return QString::fromUtf8(s); }

// The EDI server's broker: a test's, or the data module's, connected on first use.
remote::ConnectionBroker *brokerEdi(remote::ConnectionBroker *dado)
{
    // A broker handed in is used as it is, with no attempt to connect it.
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    // The broker's own connection comes first; the data module's EDI socket serves only when the
    // broker has none assigned.
    remote::SocketConnection *socket = dm.ConnectionBroker_Edi->connection() ? dm.ConnectionBroker_Edi->connection() : dm.SocketConnection_Edi;
    if (socket && !socket->connected()) {
        try {
            // A failed connection is shown and not thrown, so the form is still built and the
            // broker is returned all the same. Each later read or call then meets the failure in
            // its own handler.
            dm.conecta(*socket, true);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    }
    return dm.ConnectionBroker_Edi;
}

// One read of the generic provider with its parameters by name.
data::ClientDataSet *leDataSul(data::ClientDataSet &ds, remote::ConnectionBroker *edi, const QString &sql,
                              const QList<std::pair<const char *, QVariant>> &params)
{
    // The same dataset is used again for one query after another, so it must be closed before its
    // text and parameters change. Whatever it held is gone after this call: a caller may loop over
    // one dataset while reading into a second, but not into the one it is looping over.
    ds.close();
    ds.setRemoteServer(edi);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Minus one asks for every row in a single packet, so the loops that follow never go back to
    // the server for more.
    ds.setPacketRecords(-1);
    ds.setCommandText(sql);
    for (const auto &[n, v] : params)
        ds.setParam(QLatin1String(n), v);
    ds.open();
    return &ds;
}

// These three do not trim or check anything. Callers trim the text where padding would matter, as
// in keys passed on to the next query and in numbers bound for the file.
QString campo(const data::ClientDataSet &ds, const char *nome) { return ds.fieldByName(QLatin1String(nome))->asString(); }
double valor(const data::ClientDataSet &ds, const char *nome) { return ds.fieldByName(QLatin1String(nome))->asFloat(); }
QDate dia(const data::ClientDataSet &ds, const char *nome) { return ds.fieldByName(QLatin1String(nome))->asDate(); }

}  // namespace

// Fills only the three lists of the return: bills, instalments and occurrences. The moment and the
// two parties are left for `Executar` to set. The branch narrows the bills alone; invoices and
// occurrences are chosen by CNPJ and period whatever the branch. A failing read throws out of
// here, and the caller handles it.
datasul::RetornoDataSul carregaRetornoDataSul(remote::ConnectionBroker *edi, const QString &filial, const QString &cnpj,
                                              const QDate &de, const QDate &ate)
{
    datasul::RetornoDataSul r;
    // Both days count in full. A period from 1 to 3 March runs from 1 March 00:00:00 to 3 March
    // 23:59:59, so a bill issued on the 3rd at 18:00 is taken; with midnight as the end it would
    // be left out.
    const QDateTime inicio(de, QTime(0, 0)), fim(ate, QTime(23, 59, 59));
    data::ClientDataSet cts, notas, faturas, ctsDaFatura, ocorrencias;
    // Only bills already printed are returned, and only those where the given CNPJ is the sender.
    // `FilialLancamento` and `Controle` are selected because together they are the key for the
    // invoices of each bill, read below.
    leDataSul(cts, edi,
             QStringLiteral("Select Servico,FilialLancamento,Controle,SerieDoConhecimento,Conhecimento,DataDeEmissao,FreteTotal,"
                            "FreteBaseDeCalculo,FreteAliquotaIcms,FreteIcms from Conhecimento where "
                            "SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and DataDeEmissao>=:DataDeEmissaoInicio and "
                            "DataDeEmissao<=:DataDeEmissaoFim and FilialLancamento=:FilialLancamento and CnpjRemetente=:CnpjRemetente "
                            "order by FilialLancamento,Controle"),
             {{"SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")}, {"DataDeEmissaoInicio", inicio},
              {"DataDeEmissaoFim", fim}, {"FilialLancamento", filial.trimmed()}, {"CnpjRemetente", cnpj.trimmed()}});
    for (cts.first(); !cts.eof(); cts.next()) {
        // The values follow the order of the struct's fields, so a field added or moved there must
        // be matched here. The last, empty one is the list of invoice numbers, filled by the inner
        // query.
        datasul::CtDoRetorno ct{campo(cts, "Conhecimento").trimmed(), dia(cts, "DataDeEmissao"), valor(cts, "FreteTotal"),
                                valor(cts, "FreteBaseDeCalculo"), valor(cts, "FreteAliquotaIcms"), valor(cts, "FreteIcms"),
                                campo(cts, "Servico"), {}};
        // One query a bill, in a dataset of its own so that the outer loop keeps its place in
        // `cts`. A bill without invoices is still added, with an empty list.
        leDataSul(notas, edi,
                 QStringLiteral("Select NotaFiscal,SerieDaNota from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento "
                                "and Controle=:Controle order by NotaFiscal,SerieDaNota"),
                 {{"FilialLancamento", campo(cts, "FilialLancamento").trimmed()}, {"Controle", campo(cts, "Controle").trimmed()}});
        for (notas.first(); !notas.eof(); notas.next())
            ct.notas.append(campo(notas, "NotaFiscal").trimmed());
        r.cts.append(ct);
    }
    // one row an instalment: the instalments joined by the invoice's whole key, its series too
    // (by number alone an invoice of another series multiplied the records)
    leDataSul(faturas, edi,
             QStringLiteral("Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Emissao,CR.ValorDaFatura,CR.Desconto,CR.TaxaDeJurosAoDia, "
                            "CRD.Vencimento from ContaReceber CR left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and "
                            "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) where SituacaoImpressao=:SituacaoImpressao "
                            "and SituacaoDaFatura<>:SituacaoDaFatura and Emissao>=:EmissaoInicial and Emissao<=:EmissaoFinal and "
                            "CR.Cnpj=:Cnpj order by CR.Empresa,CR.Fatura,CR.SerieDaFatura,CRD.Vencimento"),
             {{"SituacaoImpressao", QStringLiteral("FATURA IMPRESSA")}, {"SituacaoDaFatura", QStringLiteral("CANCELADA")},
              {"EmissaoInicial", inicio}, {"EmissaoFinal", fim}, {"Cnpj", cnpj.trimmed()}});
    // Each row is one instalment, and the invoice's own figures repeat on each. An invoice of
    // 900.00 in three instalments gives three entries, all with 900.00 as the value and the same
    // discount and interest, differing in the due date. The left join keeps an invoice that has no
    // instalment row: it gives one entry, with no due date read.
    for (faturas.first(); !faturas.eof(); faturas.next()) {
        datasul::ParcelaDoRetorno p{campo(faturas, "Fatura").trimmed(), dia(faturas, "Emissao"), dia(faturas, "Vencimento"),
                                    valor(faturas, "ValorDaFatura"), valor(faturas, "Desconto"), valor(faturas, "TaxaDeJurosAoDia"), {}};
        // The bills are looked up by company, number and series together, the same key that joins
        // the instalments. The query runs for each instalment, so every instalment of an invoice
        // carries the full list of its bills.
        leDataSul(ctsDaFatura, edi,
                 QStringLiteral("Select C.Conhecimento from ContaReceberConhecimento CRC left join Conhecimento C on "
                                "(C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) left join ContaReceber CR on "
                                "(CR.Empresa=CRC.Empresa and CR.Fatura=CRC.Fatura and CR.SerieDaFatura=CRC.SerieDaFatura) where "
                                "CR.Empresa=:Empresa and CR.Fatura=:Fatura and CR.SerieDaFatura=:SerieDaFatura order by C.Conhecimento"),
                 {{"Empresa", campo(faturas, "Empresa").trimmed()}, {"Fatura", campo(faturas, "Fatura").trimmed()},
                  {"SerieDaFatura", campo(faturas, "SerieDaFatura").trimmed()}});
        for (ctsDaFatura.first(); !ctsDaFatura.eof(); ctsDaFatura.next())
            p.conhecimentos.append(campo(ctsDaFatura, "Conhecimento").trimmed());
        r.parcelas.append(p);
    }
    // An occurrence belongs to a bill, but the return speaks of invoices, so one occurrence on a
    // bill with three invoices of this CNPJ becomes three entries. The filter on `CNF.Cnpj` also
    // drops occurrences whose bill has no invoice row, in spite of the left join. The latest
    // entries come first.
    leDataSul(ocorrencias, edi,
             QStringLiteral("Select CO.DataDaOcorrencia,CO.SerieDaOcorrencia,CO.CodigoDaOcorrencia,O.Descricao,CNF.NotaFiscal from "
                            "ConhecimentoOcorrencia CO left join Ocorrencia O on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and "
                            "CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join ConhecimentoNotaFiscal CNF on "
                            "(CO.FilialLancamento=CNF.FilialLancamento and CO.Controle=CNF.Controle) where "
                            "CO.DataDaOcorrencia>=:DataDaOcorrenciaInicial and CO.DataDaOcorrencia<=:DataDaOcorrenciaFinal and "
                            "CNF.Cnpj=:Cnpj order by CO.Lancamento Desc, CNF.NotaFiscal"),
             {{"DataDaOcorrenciaInicial", inicio}, {"DataDaOcorrenciaFinal", fim}, {"Cnpj", cnpj.trimmed()}});
    for (ocorrencias.first(); !ocorrencias.eof(); ocorrencias.next())
        r.ocorrencias.append({campo(ocorrencias, "NotaFiscal").trimmed(), campo(ocorrencias, "CodigoDaOcorrencia").trimmed(),
                              campo(ocorrencias, "Descricao").trimmed(), dia(ocorrencias, "DataDaOcorrencia")});
    return r;
}

// ---- Exportação EDI - DataSul

TForm_ExpotacaoEdiKelbuto::TForm_ExpotacaoEdiKelbuto(remote::ConnectionBroker *edi, QWidget *parent)
    : QWidget(parent), m_edi(brokerEdi(edi))
{
    setObjectName(QStringLiteral("Form_ExpotacaoEdiKelbuto"));
    setWindowTitle(u8s("Exportação EDI - DataSul"));
    // Closing the form deletes it, so it has to be created with `new`, and no pointer to it may be
    // used once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), u8s("RAZÃO SOCIAL"), u8s("CÓDIGO DO CLIENTE")});
    Edit_Pesquisa = new ui::MaskEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    // The "1" in the mask keeps its punctuation in the text, so the edit returns dots, slash and
    // dash along with the digits. `ConsultaRemetente` counts on this when it recognises an
    // untouched mask.
    Edit_Pesquisa->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    Edit_Cnpj = new QLineEdit(this);
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    Edit_Cnpj->setReadOnly(true);
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    DateEdit_Inicio = new ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    Edit_Arquivo = new QLineEdit(this);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    Edit_Arquivo->setReadOnly(true);
    grade->addWidget(new QLabel(QStringLiteral("Remetente"), this), 0, 0);
    grade->addWidget(ComboBox_TipoDePesquisa, 0, 1);
    grade->addWidget(Edit_Pesquisa, 0, 2, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Cnpj"), this), 1, 0);
    grade->addWidget(Edit_Cnpj, 1, 1);
    grade->addWidget(Edit_RazaoSocial, 1, 2, 1, 2);
    grade->addWidget(new QLabel(u8s("Período de"), this), 2, 0);
    grade->addWidget(DateEdit_Inicio, 2, 1);
    grade->addWidget(new QLabel(u8s("Até"), this), 2, 2, Qt::AlignRight);
    grade->addWidget(DateEdit_Fim, 2, 3);
    grade->addWidget(new QLabel(u8s("Arquivo que será Gerado"), this), 3, 0);
    grade->addWidget(Edit_Arquivo, 3, 1, 1, 3);
    grade->setColumnStretch(2, 1);
    raiz->addLayout(grade);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
    auto *botoes = new QHBoxLayout;
    Button_Executar = new QPushButton(QStringLiteral("Executar"), this);
    Button_Executar->setObjectName(QStringLiteral("Button_Executar"));
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    botoes->addStretch(1);
    botoes->addWidget(Button_Executar);
    botoes->addWidget(Button_Fechar);
    raiz->addLayout(botoes);
    raiz->addStretch(1);
    setMinimumSize(720, 250);

    // The mask fits only a CNPJ; the other kinds of search take free text. The edit is cleared
    // because text typed for one kind has no meaning under another.
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, [this] {
        Edit_Pesquisa->setEditMask(ComboBox_TipoDePesquisa->currentText() == u"CNPJ" ? QStringLiteral("99.999.999/9999-99;1;_") : QString());
        Edit_Pesquisa->clear();
    });
    // The lookup starts when the edit is left or Enter is pressed, without a button. The CNPJ used
    // by the export is the one shown in `Edit_Cnpj`, not the text typed here.
    connect(Edit_Pesquisa, &QLineEdit::editingFinished, this, &TForm_ExpotacaoEdiKelbuto::ConsultaRemetente);
    connect(Button_Executar, &QPushButton::clicked, this, &TForm_ExpotacaoEdiKelbuto::Executar);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_ExpotacaoEdiKelbuto::ConsultaRemetente()
{
    const QString digitado = Edit_Pesquisa->text();
    // An untouched CNPJ mask is not empty: it reads as its punctuation with spaces for the digits,
    // which trimming does not remove. Without the second test, merely tabbing through the edit
    // would open the search.
    if (digitado.trimmed().isEmpty() || digitado == u"  .   .   /    -  ")
        return;
    // An empty answer means no client came out of the search, and the sender already on the screen
    // stays.
    const QString cnpj = shell::ConsultaClienteBasica(ComboBox_TipoDePesquisa->currentText(), digitado, QStringLiteral("Consultando Remetente"));
    if (!cnpj.trimmed().isEmpty())
        MostraRemetente(cnpj);
}

void TForm_ExpotacaoEdiKelbuto::MostraRemetente(const QString &cnpj)
{
    try {
        data::ClientDataSet c;
        leDataSul(c, m_edi, QStringLiteral("Select Cnpj,RazaoSocial from Cliente where Cnpj=:Cnpj"), {{"Cnpj", cnpj.trimmed()}});
        // A CNPJ that is not registered clears both edits, so the name of an earlier sender never
        // stands beside a search that found nobody. When the read itself fails, the edits keep
        // what they had.
        Edit_Cnpj->setText(c.isEmpty() ? QString() : campo(c, "Cnpj").trimmed());
        Edit_RazaoSocial->setText(c.isEmpty() ? QString() : campo(c, "RazaoSocial").trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Works in two stages: everything that can fail on the data comes first, under one handler, and
// only then is the clerk asked for a file. Nothing is written to disk when the read, the server's
// clock or the laying out of the records fails.
void TForm_ExpotacaoEdiKelbuto::Executar()
{
    const shell::TConfig &cfg = shell::Config();
    datasul::RetornoDataSul r;
    QStringList linhas;
    try {
        shell::MostraProcessa(QStringLiteral("Selecionando Registros. Aguarde..."));
        // The inner handler exists only to take the wait window down before the error travels on;
        // otherwise the message box below would open with the wait window still up.
        try {
            r = carregaRetornoDataSul(m_edi, cfg.Filial, Edit_Cnpj->text(), DateEdit_Inicio->date(), DateEdit_Fim->date());
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        // The bills alone decide whether there is movement. A period with invoices or occurrences
        // but no printed bill ends here, without a file.
        if (r.cts.isEmpty()) {
            ui::showMessage(QStringLiteral("Não Existe Movimento para o Período Informado..."));
            return;
        }
        // the header's moment and the proposed name from the server's clock, not the workstation's
        r.momento = m_edi->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        // The roles turn round in the return: the session's company, which carried the goods, is
        // the issuer, and the sender of the bills is the one who receives the file.
        r.cnpjEmitente = cfg.CnpjEmpresa;
        r.nomeEmitente = cfg.RazaoSocial;
        r.cnpjDestinatario = Edit_Cnpj->text();
        // every record is laid before a file is asked for: a value that does not fit stops here
        linhas = datasul::linhasDoRetorno(r);
    } catch (const exporta::ErroDoArquivoEdi &e) {
        // A value that cannot be laid in its record arrives with its own text and is shown as a
        // warning, since the clerk can correct the data. Any other failure is shown as an error by
        // the next handler.
        ui::messageBox(e.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // The name is only proposed, made from the company's trade name and the server's moment; the
    // clerk may change both the name and the folder.
    d.selectFile(os::dialogStartPath(datasul::nomeProposto(cfg.NomeFantasia, r.momento)));
    if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The extension is settled before the path is shown and opened, so `Edit_Arquivo`, the writer
    // and the messages all name the same file.
    const QString caminho = QDir::toNativeSeparators(datasul::comExtensao(d.selectedFiles().first()));
    Edit_Arquivo->setText(caminho);
    Button_Fechar->setEnabled(false);
    Edit_Arquivo->setEnabled(false);
    ProgressBar->setMaximum(qMax(1, int(r.cts.size())));
    // written beside the chosen name and renamed over it once whole
    text::TextFileWriter w(caminho);
    int ct = 0;
    for (const QString &l : std::as_const(linhas)) {
        w.writeLine(l);
        // Only the lines that begin with "02" move the bar, which is measured against the number
        // of bills; the other kinds of record are written without progress.
        if (l.startsWith(u"02"))
            ProgressBar->setValue(++ct);
    }
    // The result is kept and tested after the buttons are enabled again, so that the form can be
    // used whether or not the file was written. On failure it stays open with the bar at zero and
    // the clerk can try another name.
    const bool gravado = w.commit();
    Button_Fechar->setEnabled(true);
    Edit_Arquivo->setEnabled(true);
    if (!gravado) {
        ProgressBar->setValue(0);
        ui::messageBox(u8s("O arquivo %1 não pôde ser gravado: %2").arg(caminho, w.error()), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        return;
    }
    ui::showMessage(QStringLiteral("Arquivo ") + caminho + QStringLiteral("Gerado com Sucesso..."));
    close();
}

void TForm_ExpotacaoEdiKelbuto::keyPressEvent(QKeyEvent *e)
{
    // Keys other than Escape and Ctrl+K go to the base class, which leaves them unhandled so that
    // they can travel on to the parent widget.
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier))
        shell::CapturaTela(this);
    else
        QWidget::keyPressEvent(e);
}

// ---- Importação EDI - DataSul

namespace {

// Built on the first call and shared from then on. Each entry gives the field, the heading, the
// width and the display format; the field names must be columns of the batch table.
const QList<data::DataSetModel::Column> &colunasDoLote()
{
    static const QList<data::DataSetModel::Column> c{{QStringLiteral("Chave"), QStringLiteral("Chave"), 140, {}},
                                                     {QStringLiteral("NomeDoArquivo"), QStringLiteral("Nome do Arquivo"), 300, {}},
                                                     {QStringLiteral("DataImportacao"), QStringLiteral("Data  da Importacao"), 110,
                                                      QStringLiteral("dd/mm/yyyy")},
                                                     {QStringLiteral("ImportadoPor"), u8s("Usuário"), 150, {}},
                                                     {QStringLiteral("GeradoCtrc"), QStringLiteral("Gerado CTRC?"), 90, {}},
                                                     {QStringLiteral("LoteLiberado"), QStringLiteral("Lote Liberado?"), 90, {}}};
    return c;
}

}  // namespace

TForm_RecepcaoEdiKelbuto::TForm_RecepcaoEdiKelbuto(remote::ConnectionBroker *edi, QWidget *parent)
    : QWidget(parent), m_edi(brokerEdi(edi))
{
    setObjectName(QStringLiteral("Form_RecepcaoEdiKelbuto"));
    setWindowTitle(u8s("Importação EDI - DataSul"));
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Lote = new data::ClientDataSet(this);
    ClientDataSet_Lote->setObjectName(QStringLiteral("ClientDataSet_Lote"));
    ClientDataSet_Lote->setRemoteServer(m_edi);
    ClientDataSet_Lote->setProviderName(QStringLiteral("DataSetProvider_EdiDataSul"));
    // No batch matches a null key, so this opens the dataset with its columns but without rows.
    // The grids and edits have fields to bind to from the start, and the screen waits for an
    // import or a query before it shows a batch.
    ClientDataSet_Lote->setCommandText(QStringLiteral("Select * From EDIDATASULARQUIVO where Chave Is Null"));
    ClientDataSet_Linhas = new data::ClientDataSet(this);
    ClientDataSet_Linhas->setObjectName(QStringLiteral("ClientDataSet_Linhas"));
    // The lines come inside the batch row, and the correction row inside the line, each as a
    // dataset field whose name must be the one the provider gives. Moving the batch therefore
    // changes the lines on view, and moving the line changes the correction row, with no query of
    // their own.
    ClientDataSet_Linhas->setDataSetField(ClientDataSet_Lote, QStringLiteral("SQLDataSet_EdiDataSulMovimento"));
    ClientDataSet_Acerto = new data::ClientDataSet(this);
    ClientDataSet_Acerto->setObjectName(QStringLiteral("ClientDataSet_Acerto"));
    ClientDataSet_Acerto->setDataSetField(ClientDataSet_Linhas, QStringLiteral("SQLDataSet_EdiDataSulAcerto"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    const auto botao = [&](const char *nome, const QString &texto, auto acao) {
        QAction *a = barra->addAction(texto);
        // The object name is more than a label: `keyPressEvent` finds the action by it, so a
        // button renamed here loses its function key without any error.
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, acao);
    };
    botao("ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "), [this] { Confirmar(); });
    botao("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), [this] { Deletar(); });
    // F10 and F11 step through the batches. The lines within a batch are moved by the navigator on
    // the other two tabs.
    botao("ToolButton_Anterior", QStringLiteral("F10"), [this] { if (ClientDataSet_Lote->active()) ClientDataSet_Lote->prior(); });
    botao("ToolButton_Proximo", QStringLiteral("F11"), [this] { if (ClientDataSet_Lote->active()) ClientDataSet_Lote->next(); });
    botao("ToolButton_Ajuda", QStringLiteral("Ajuda"), [] {});
    botao("ToolButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
    raiz->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    // "Importar Arquivo"
    auto *importar = new QWidget(PageControl);
    importar->setObjectName(QStringLiteral("TabSheet_Importar"));
    auto *vi = new QVBoxLayout(importar);
    auto *hi = new QHBoxLayout;
    Edit_Arquivo = new QLineEdit(importar);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    auto *procura = new QPushButton(QStringLiteral("..."), importar);
    procura->setObjectName(QStringLiteral("Button_Procura"));
    procura->setMaximumWidth(30);
    Button_Executar = new QPushButton(QStringLiteral("Executar"), importar);
    Button_Executar->setObjectName(QStringLiteral("Button_Executar"));
    // Stays disabled until the path has something other than blanks in it; a successful import
    // clears the path and so disables the button again.
    Button_Executar->setEnabled(false);
    hi->addWidget(new QLabel(QStringLiteral("Arquivo"), importar));
    hi->addWidget(Edit_Arquivo, 1);
    hi->addWidget(procura);
    hi->addWidget(Button_Executar);
    vi->addLayout(hi);
    auto *hc = new QHBoxLayout;
    DateEdit_Consulta = new ui::DateEdit(QDate::currentDate(), importar);
    DateEdit_Consulta->setObjectName(QStringLiteral("DateEdit_Consulta"));
    CheckBox_Todos = new QCheckBox(QStringLiteral("Todos"), importar);
    CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
    Button_Consultar = new QPushButton(QStringLiteral("Consultar"), importar);
    Button_Consultar->setObjectName(QStringLiteral("Button_Consultar"));
    hc->addWidget(new QLabel(QStringLiteral("Data"), importar));
    hc->addWidget(DateEdit_Consulta);
    hc->addWidget(CheckBox_Todos);
    hc->addWidget(Button_Consultar);
    hc->addStretch(1);
    vi->addLayout(hc);
    DBGrid_Lotes = novaGrade(importar, "DBGrid_Lotes", ClientDataSet_Lote, colunasDoLote());
    vi->addWidget(DBGrid_Lotes, 1);
    DBGrid_Linhas = novaGrade(importar, "DBGrid_Linhas", ClientDataSet_Linhas,
                              {{QStringLiteral("Chave"), QStringLiteral("Chave"), 140, {}},
                               {QStringLiteral("SequenciaLinha"), QStringLiteral("Sequencia"), 70, {}},
                               {QStringLiteral("Linha1"), QStringLiteral("Linha (Hum)"), 0, {}},
                               {QStringLiteral("Linha2"), QStringLiteral("Linha (Dois)"), 0, {}}});
    // The font comes before the widths because they are measured from it.
    DBGrid_Linhas->setFont(QFont(QStringLiteral("Courier New"), 9));
    DBGrid_Linhas->horizontalHeader()->setStretchLastSection(false);
    // The two halves of a line were given width 0 above and get their real size here: columns 2
    // and 3 hold 206 and 250 characters of the fixed-width font, plus 12 pixels. The last section
    // must not stretch, or the second half would follow the width of the grid instead.
    DBGrid_Linhas->setColumnWidth(2, DBGrid_Linhas->fontMetrics().horizontalAdvance(QString(206, u'0')) + 12);
    DBGrid_Linhas->setColumnWidth(3, DBGrid_Linhas->fontMetrics().horizontalAdvance(QString(250, u'0')) + 12);
    vi->addWidget(DBGrid_Linhas, 2);
    PageControl->addTab(importar, QStringLiteral("Importar Arquivo"));

    // "Acertos"
    auto *acertos = new QWidget(PageControl);
    acertos->setObjectName(QStringLiteral("TabSheet_Acertos"));
    auto *va = new QVBoxLayout(acertos);
    // The same panel is built twice over the same correction row: here it can be edited, on the
    // next tab it only shows. Both navigators move the same lines dataset, so the two tabs are
    // always on the same line.
    va->addWidget(painelDoAcerto(acertos, true));
    Button_Liberar = new QPushButton(u8s("Liberar Lote para Geração de CTRC"), acertos);
    Button_Liberar->setObjectName(QStringLiteral("Button_Liberar"));
    ProgressBar_Liberacao = new QProgressBar(acertos);
    ProgressBar_Liberacao->setObjectName(QStringLiteral("ProgressBar_Liberacao"));
    ProgressBar_Liberacao->setValue(0);
    va->addWidget(ProgressBar_Liberacao);
    va->addWidget(Button_Liberar, 0, Qt::AlignLeft);
    va->addStretch(1);
    PageControl->addTab(acertos, QStringLiteral("Acertos"));

    // "Gerar Conhecimentos"
    auto *gerar = new QWidget(PageControl);
    gerar->setObjectName(QStringLiteral("TabSheet_Gerar"));
    auto *vg = new QVBoxLayout(gerar);
    vg->addWidget(painelDoAcerto(gerar, false));
    Button_Gerar = new QPushButton(QStringLiteral("Gerar Conhecimento de Transporte"), gerar);
    Button_Gerar->setObjectName(QStringLiteral("Button_Gerar"));
    vg->addWidget(Button_Gerar, 0, Qt::AlignLeft);
    vg->addStretch(1);
    PageControl->addTab(gerar, QStringLiteral("Gerar Conhecimentos"));
    setMinimumSize(1000, 600);

    // the grids show the row the navigator, a release or an import moved to
    for (const auto &[ds, grade] : {std::pair{ClientDataSet_Lote, DBGrid_Lotes}, std::pair{ClientDataSet_Linhas, DBGrid_Linhas}})
        connect(ds, &data::ClientDataSet::scrolled, grade, [ds = ds, grade = grade] {
            // Records count from 1 and grid rows from 0, so record 5 is row 4. The test for zero
            // covers a dataset with no current record, and the comparison leaves a grid alone when
            // it is already on the right row, so that selecting and scrolling do not set each
            // other off.
            if (ds->active() && ds->recNo() > 0 && grade->currentIndex().row() != ds->recNo() - 1)
                grade->selectRow(ds->recNo() - 1);
        });
    connect(Edit_Arquivo, &QLineEdit::textChanged, this, [this](const QString &t) { Button_Executar->setEnabled(!t.trimmed().isEmpty()); });
    connect(procura, &QPushButton::clicked, this, [this] {
        QFileDialog d(this, QStringLiteral("Arquivo DataSul"), Edit_Arquivo->text());
        d.setFileMode(QFileDialog::ExistingFile);
        if (ui::runModal(d) == QDialog::Accepted && !d.selectedFiles().isEmpty())
            Edit_Arquivo->setText(QDir::toNativeSeparators(d.selectedFiles().first()));
    });
    connect(CheckBox_Todos, &QCheckBox::toggled, DateEdit_Consulta, &QWidget::setDisabled);
    connect(Button_Executar, &QPushButton::clicked, this, &TForm_RecepcaoEdiKelbuto::Executar);
    connect(Button_Consultar, &QPushButton::clicked, this, &TForm_RecepcaoEdiKelbuto::Consultar);
    connect(Button_Liberar, &QPushButton::clicked, this, &TForm_RecepcaoEdiKelbuto::Liberar);
    connect(Button_Gerar, &QPushButton::clicked, this, &TForm_RecepcaoEdiKelbuto::Gerar);
    // Opened last, when the grids and signals are in place. If it fails the form still appears
    // with inactive datasets, which is why the methods below test `active()` before they touch
    // them.
    try {
        ClientDataSet_Lote->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Builds the address panel with its navigator. Only the editable panel registers its edits in
// `camposDoAcerto` and sets the pointers used for focus, so the read-only copy never takes part in
// saving.
QWidget *TForm_RecepcaoEdiKelbuto::painelDoAcerto(QWidget *pai, bool editavel)
{
    auto *painel = new QWidget(pai);
    auto *grade = new QGridLayout(painel);
    // Each entry gives the field, its label, the grid row and column, and how many columns the
    // edit spans. The label sits in the given column and the edit in the next: "RazaoSocial" at 1,
    // 0, 3 has its label in column 0 and its edit over columns 1 to 3. Rows 0 to 5 are taken, and
    // the navigator goes in row 6.
    const struct {
        const char *campo, *rotulo;
        int linha, coluna, largura;
    } campos[] = {{"Cnpj", "Cnpj", 0, 0, 1},          {"IncricaoEstadual", "Inscrição Estadual", 0, 2, 1},
                  {"RazaoSocial", "Razão Social", 1, 0, 3}, {"TipoDeEndereco", "Tipo", 2, 0, 1},
                  {"Endereco", "Endereço", 2, 2, 1},     {"Numero", "Número", 3, 0, 1},
                  {"Bairro", "Bairro", 3, 2, 1},          {"Cidade", "Cidade", 4, 0, 1},
                  {"Uf", "Uf", 4, 2, 1},                  {"Cep", "Cep", 5, 0, 1}};
    for (const auto &c : campos) {
        auto *e = new ui::DBEdit(painel);
        // Both panels live in one form, so the read-only one adds a suffix to keep names apart:
        // "DBEdit_Cidade" and "DBEdit_Cidade_Gerar".
        e->setObjectName(QStringLiteral("DBEdit_%1%2").arg(QLatin1String(c.campo), editavel ? QString() : QStringLiteral("_Gerar")));
        e->setDataField(ClientDataSet_Acerto, QLatin1String(c.campo));
        // the name is the shipper's; only the address and documents are the clerk's to correct
        e->setReadOnly(!editavel || QLatin1String(c.campo) == QLatin1String("RazaoSocial"));
        grade->addWidget(new QLabel(u8s(c.rotulo), painel), c.linha, c.coluna);
        grade->addWidget(e, c.linha, c.coluna + 1, 1, c.largura);
        if (!editavel)
            continue;
        camposDoAcerto.append(e);
        if (QLatin1String(c.campo) == QLatin1String("Cnpj"))
            DBEdit_Cnpj = e;
        else if (QLatin1String(c.campo) == QLatin1String("Cidade"))
            DBEdit_Cidade = e;
        else if (QLatin1String(c.campo) == QLatin1String("Uf"))
            DBEdit_Uf = e;
    }
    // the navigator over the batch's lines
    auto *nav = new QHBoxLayout;
    const struct {
        const char *nome, *texto;
        void (data::ClientDataSet::*mover)();
    } botoes[] = {{"Primeiro", "|<", &data::ClientDataSet::first}, {"Anterior", "<", &data::ClientDataSet::prior},
                  {"Proximo", ">", &data::ClientDataSet::next},    {"Ultimo", ">|", &data::ClientDataSet::last}};
    for (const auto &b : botoes) {
        auto *p = new QPushButton(QLatin1String(b.texto), painel);
        p->setObjectName(QStringLiteral("Navegador_%1%2").arg(QLatin1String(b.nome), editavel ? QString() : QStringLiteral("_Gerar")));
        p->setMaximumWidth(40);
        // Copied out of the local table, because the lambda runs long after the table is gone.
        const auto mover = b.mover;
        connect(p, &QPushButton::clicked, this, [this, mover] {
            if (!ClientDataSet_Linhas->active())
                return;
            // the correction typed is kept before moving
            for (ui::DBEdit *e : std::as_const(camposDoAcerto))
                if (e->holdsTypedValue())
                    e->commit();
            // The correction row belongs to the line, so it must be posted and sent before the
            // line changes under it. When nothing was edited the row is in browse state and the
            // move costs no call to the server.
            if (ClientDataSet_Acerto->active() && ClientDataSet_Acerto->state() != data::DataSetState::Browse)
                Confirmar();
            (ClientDataSet_Linhas->*mover)();
        });
        nav->addWidget(p);
    }
    nav->addStretch(1);
    grade->addLayout(nav, 6, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 2);
    return painel;
}

// Empty when the dataset is closed or holds no batch; `Deletar`, `Liberar` and `Gerar` take that
// as nothing to do and return in silence.
QString TForm_RecepcaoEdiKelbuto::chaveAtual() const
{
    if (!ClientDataSet_Lote->active() || ClientDataSet_Lote->isEmpty())
        return {};
    return ClientDataSet_Lote->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
}

void TForm_RecepcaoEdiKelbuto::releLote(const QString &chave, const QString &sequencia)
{
    // on the line the clerk was on, unless the server named another
    const QString linha = !sequencia.isEmpty() || !ClientDataSet_Linhas->active() || ClientDataSet_Linhas->isEmpty()
                              ? sequencia
                              : ClientDataSet_Linhas->fieldByName(QStringLiteral("SequenciaLinha"))->asString().trimmed();
    try {
        // Whatever list was on view is replaced by this one batch, read afresh. The line to return
        // to was worked out above because closing loses the position: with the clerk on sequence 7
        // and no sequence from the server, the batch reopens on 7; had the server named 12, it
        // would open on 12.
        ClientDataSet_Lote->close();
        ClientDataSet_Lote->setCommandText(QStringLiteral("Select * From EDIDATASULARQUIVO where Chave=:Chave"));
        ClientDataSet_Lote->setParam(QStringLiteral("Chave"), chave);
        ClientDataSet_Lote->open();
        if (!linha.isEmpty())
            ClientDataSet_Linhas->locate(QStringLiteral("SequenciaLinha"), linha);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// The file is read on the workstation and its contents sent to the server with its name, so the
// path need not mean anything there. Every way out takes the wait window down, and the path stays
// in the edit after a failure so that the clerk can try again.
void TForm_RecepcaoEdiKelbuto::Executar()
{
    const QString nome = Edit_Arquivo->text().trimmed();
    if (nome.isEmpty()) {
        ui::showMessage(u8s("Informe qual é o Arquivo que você quer Importar"));
        Edit_Arquivo->setFocus();
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Analizando o Arquivos ") + nome);
    QString linhas, erro;
    if (!leArquivoDaEstacao(nome, linhas, erro)) {
        shell::FechaProcessa();
        ui::showMessage(u8s("Arquivo não Localizado..."));
        return;
    }
    QString chave;
    try {
        chave = m_edi->appServer().call(QStringLiteral("ImportarRemessaDataSul"), {nome, linhas}).toString();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Reached only once the server has stored the batch and returned its key.
    Edit_Arquivo->clear();
    releLote(chave);
    // on the first recipient: the header is line one
    if (ClientDataSet_Linhas->active() && ClientDataSet_Linhas->recordCount() > 1)
        ClientDataSet_Linhas->setRecNo(2);
    shell::FechaProcessa();
}

void TForm_RecepcaoEdiKelbuto::Consultar()
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Arquivos"));
    try {
        ClientDataSet_Lote->close();
        if (CheckBox_Todos->isChecked()) {
            ClientDataSet_Lote->setCommandText(QStringLiteral("Select * From EDIDATASULARQUIVO"));
        } else {
            ClientDataSet_Lote->setCommandText(QStringLiteral("Select * From EDIDATASULARQUIVO where DataImportacao=:DataImportacao"));
            // The comparison is by equality with midnight, so the column has to hold the bare day:
            // choosing 10 March looks for 10 March 00:00:00 and would miss a value with an hour in
            // it.
            ClientDataSet_Lote->setParam(QStringLiteral("DataImportacao"), QDateTime(DateEdit_Consulta->date(), QTime(0, 0)));
        }
        ClientDataSet_Lote->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    if (ClientDataSet_Lote->isEmpty())
        ui::showMessage(u8s("Não há Arquivos para a Data Informada..."));
}

// Takes a correction through its three stages in order: the text still in an edit goes into the
// row, the row is posted into the change log, and the log is sent to the server. Skipping the
// first would lose the field the clerk is still typing in. It does nothing when there is no
// change, so the other methods call it freely.
void TForm_RecepcaoEdiKelbuto::Confirmar()
{
    if (!ClientDataSet_Lote->active())
        return;
    try {
        for (ui::DBEdit *e : std::as_const(camposDoAcerto))
            if (e->holdsTypedValue())
                e->commit();
        if (ClientDataSet_Acerto->active() && ClientDataSet_Acerto->state() != data::DataSetState::Browse)
            ClientDataSet_Acerto->post();
        // The correction rows are nested in the batch, so their changes are counted and sent
        // through the outermost dataset. Zero tolerates no error; a result above zero means that a
        // row was refused, and the pending changes are then dropped so that they are not sent
        // again with the next correction.
        if (ClientDataSet_Lote->changeCount() > 0 && ClientDataSet_Lote->applyUpdates(0) > 0)
            ClientDataSet_Lote->cancelUpdates();
    } catch (const std::exception &e) {
        // the server's reason, and the row as it is stored
        ClientDataSet_Lote->cancelUpdates();
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_RecepcaoEdiKelbuto::Deletar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    if (!ui::askYesNo(u8s("Confirma a exclusão deste Lote?")))
        return;
    try {
        // The server removes the batch with everything under it, and its refusal arrives as an
        // exception whose text is shown.
        m_edi->appServer().call(QStringLiteral("ExcluirLoteDataSul"), {chave});
        // A refresh repeats the query in force, so the rest of a list found by `Consultar` stays
        // on view.
        ClientDataSet_Lote->refresh();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_RecepcaoEdiKelbuto::Liberar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    // The release checks the stored rows, so a correction still on the screen has to reach the
    // server before the call.
    Confirmar();
    // At least 1, because a bar with both limits at zero turns into a busy indicator. The check is
    // a single call, so the bar goes straight to full when it returns and back to zero after the
    // batch is read again.
    ProgressBar_Liberacao->setMaximum(qMax(1, ClientDataSet_Linhas->active() ? ClientDataSet_Linhas->recordCount() : 1));
    QString sequencia, mensagem;
    try {
        // The call answers in two parts: the returned text is empty when the batch was released,
        // and `sequencia` is filled by the server through the reference when one line is to blame.
        mensagem = m_edi->appServer().call(QStringLiteral("LiberarLoteDataSul"), {chave, remote::Arg::ref(sequencia)}).toString();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ProgressBar_Liberacao->setValue(ProgressBar_Liberacao->maximum());
    // Read again in either case: after a release the flag has changed, and after a refusal this
    // moves to the failing line before the message is shown.
    releLote(chave, sequencia);
    ProgressBar_Liberacao->setValue(0);
    if (mensagem.isEmpty())
        return;
    ui::showMessage(mensagem);
    if (!sequencia.isEmpty()) {
        // Index 1 is the "Acertos" tab, by the order in which the tabs were added. The line is
        // already current, so the clerk lands on its city ready to correct it. A message without a
        // sequence leaves the tab as it is.
        PageControl->setCurrentIndex(1);
        DBEdit_Cidade->setFocus();
    }
}

void TForm_RecepcaoEdiKelbuto::Gerar()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty())
        return;
    Confirmar();
    int acrescentadas = 0, feitos = 0;
    shell::MostraProcessa(u8s("Aguarde! Gerando Destinatáios...") + ClientDataSet_Lote->fieldByName(QStringLiteral("NomeDoArquivo"))->asString().trimmed());
    try {
        // The returned number is the count of bills made; the invoices added to bills that already
        // existed come back through the reference.
        feitos = m_edi->appServer().call(QStringLiteral("GerarConhecimentosDataSul"), {chave, remote::Arg::ref(acrescentadas)}).toInt();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    // Shows the batch with its "Gerado CTRC?" flag as the server left it, on the same line as
    // before.
    releLote(chave);
    // The numbers are filled into the second text only, before the two are joined: 12 bills and 3
    // invoices read "12 conhecimento(s) gerado(s), 3 nota(s) fiscal(is)" and so on.
    ui::showMessage(QStringLiteral("Conhecimentos Gerados com Sucesso!")
                    + u8s("\r%1 conhecimento(s) gerado(s), %2 nota(s) fiscal(is) acrescentada(s) a conhecimentos do dia.")
                          .arg(feitos)
                          .arg(acrescentadas));
}

void TForm_RecepcaoEdiKelbuto::keyPressEvent(QKeyEvent *e)
{
    // The function keys trigger the toolbar's own actions, so a key and its button always do the
    // same thing. The "F6" and "F8" in the button texts are only captions; this handler is what
    // makes the keys work.
    const auto aciona = [this](const char *nome) {
        if (auto *a = findChild<QAction *>(QLatin1String(nome)))
            a->trigger();
    };
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier))
        shell::CapturaTela(this);
    else if (e->key() == Qt::Key_F1)
        aciona("ToolButton_Ajuda");
    else if (e->key() == Qt::Key_F6)
        aciona("ToolButton_Confirmar");
    else if (e->key() == Qt::Key_F7) {
        // F7 has no button. It drops an edit of the correction row that has not been posted yet,
        // and does nothing when the row is in browse state.
        if (ClientDataSet_Acerto->active() && ClientDataSet_Acerto->state() != data::DataSetState::Browse)
            ClientDataSet_Acerto->cancel();
    } else if (e->key() == Qt::Key_F8)
        aciona("ToolButton_Deletar");
    else if (e->key() == Qt::Key_F10)
        aciona("ToolButton_Anterior");
    else if (e->key() == Qt::Key_F11)
        aciona("ToolButton_Proximo");
    else
        QWidget::keyPressEvent(e);
}

}  // namespace cv::edi
