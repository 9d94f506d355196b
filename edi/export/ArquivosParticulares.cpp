/*
 * Two screens that turn query rows into text files: delivery information for one establishment,
 * and the bills of one manifest. Each reads its rows through a broker, builds the whole text in
 * memory with the exporta functions, and only then writes it to disk. The delivery screen also
 * confirms the sent rows on the server after a first sending, and discards the file if that call
 * fails. Failures reach the user as message boxes, and both screens share the same shortcut keys.
 */
#include "edi/export/ArquivosParticulares.h"

#include "edi/export/EdiExportar.h"
#include "edi/export/RegistroEdi.h"
#include "edi/export/RegistrosParticulares.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/TextFile.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::edi {

namespace {

// The literals passed here hold accented letters, so they are decoded as UTF-8.
QString tx(const char *s) { return QString::fromUtf8(s); }

// Looks the column up by name in the packet, so the names used below have to match those the
// selection returns; linha must be an existing row, because at() does not accept an index out of
// range.
QVariant v(const data::DataPacket &p, int linha, const char *coluna) { return p.rows.at(linha).value(p.indexOf(QLatin1String(coluna))); }
QString s(const data::DataPacket &p, int linha, const char *coluna) { return v(p, linha, coluna).toString(); }

// Returns true when the key has been dealt with, and the callers then skip the base class. Escape
// closes the window; the object survives the rest of the handler because Qt defers the deletion
// asked for by WA_DeleteOnClose.
bool teclaComum(QWidget *w, QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        w->close();
        return true;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(w);
        return true;
    }
    return e->key() == Qt::Key_F1;   // "Ajuda" does nothing
}

}  // namespace

TForm_DucocoInfoEntregas::TForm_DucocoInfoEntregas(remote::ConnectionBroker *edi, QWidget *parent)
    : QWidget(parent), m_edi(edi ? edi : shell::dmConexao().ConnectionBroker_Edi)
{
    setObjectName(QStringLiteral("Form_DucocoInfoEntregas"));
    setWindowTitle(tx("Geração do Arquivo de Informações de Entrega para a DuCôco"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    DBGrid_Estabelecimentos = new QTableWidget(0, 2, this);
    DBGrid_Estabelecimentos->setObjectName(QStringLiteral("DBGrid_Estabelecimentos"));
    DBGrid_Estabelecimentos->setHorizontalHeaderLabels({QStringLiteral("Cnpj"), tx("Razão Social")});
    DBGrid_Estabelecimentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Estabelecimentos->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Estabelecimentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Estabelecimentos->verticalHeader()->hide();
    DBGrid_Estabelecimentos->horizontalHeader()->setStretchLastSection(true);
    DBGrid_Estabelecimentos->setColumnWidth(0, 150);
    DBGrid_Estabelecimentos->setWordWrap(false);
    raiz->addWidget(DBGrid_Estabelecimentos, 1);
    CheckBox_ReEnviar = new QCheckBox(tx("Re-Enviar Informações"), this);
    CheckBox_ReEnviar->setObjectName(QStringLiteral("CheckBox_ReEnviar"));
    raiz->addWidget(CheckBox_ReEnviar);
    m_periodo = new QWidget(this);
    auto *hp = new QHBoxLayout(m_periodo);
    // The local date is only the fallback: the server's date replaces it, and if that call throws,
    // the screen still opens with today's local date in both fields.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_edi->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
    }
    DateEdit_Inicial = new ui::DateEdit(hoje, m_periodo);
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final = new ui::DateEdit(hoje, m_periodo);
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    hp->addWidget(new QLabel(tx("Período:"), m_periodo));
    hp->addWidget(DateEdit_Inicial);
    hp->addWidget(new QLabel(tx("até"), m_periodo));
    hp->addWidget(DateEdit_Final);
    hp->addStretch(1);
    m_periodo->setVisible(false);
    raiz->addWidget(m_periodo);
    // The period counts only for a resend, so its fields appear and disappear with the check box;
    // Gerar reads the dates under the same condition.
    connect(CheckBox_ReEnviar, &QCheckBox::toggled, m_periodo, &QWidget::setVisible);
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setValue(0);
    raiz->addWidget(Gauge);
    Button_Gerar = new QPushButton(tx("Gerar arquivo"), this);
    Button_Gerar->setObjectName(QStringLiteral("Button_Gerar"));
    raiz->addWidget(Button_Gerar, 0, Qt::AlignRight);
    connect(Button_Gerar, &QPushButton::clicked, this, [this] { Gerar(); });
    setMinimumSize(620, 380);

    // the establishments the installation's rule names
    try {
        // The grid follows the rule's Sequencia. Each value is looked up as a whole CNPJ in
        // CLIENTE, and a blank value or one with no client gets no row. An exception here is shown
        // and leaves the screen open with the rows added so far.
        const data::DataPacket regra = linhasDaConsulta(
            m_edi, QStringLiteral("Select Cnpj from CnpjDaRegra where Regra=:P0 order by Sequencia"), {{"P0", QStringLiteral("ESTABELECIMENTOS DUCOCO")}});
        for (int i = 0; i < regra.rows.size(); ++i) {
            const QString cnpj = s(regra, i, "Cnpj").trimmed();
            if (cnpj.isEmpty())
                continue;
            const data::DataPacket cli =
                linhasDaConsulta(m_edi, QStringLiteral("Select Cnpj, RazaoSocial from CLIENTE where Cnpj=:P0"), {{"P0", cnpj}});
            if (cli.rows.isEmpty())
                continue;
            const int r = DBGrid_Estabelecimentos->rowCount();
            DBGrid_Estabelecimentos->insertRow(r);
            DBGrid_Estabelecimentos->setItem(r, 0, new QTableWidgetItem(s(cli, 0, "Cnpj").trimmed()));
            DBGrid_Estabelecimentos->setItem(r, 1, new QTableWidgetItem(s(cli, 0, "RazaoSocial").trimmed()));
        }
        // Selecting the first row gives arquivo and Gerar a current row; with an empty grid
        // currentRow() is -1 and both return at once.
        if (DBGrid_Estabelecimentos->rowCount() > 0)
            DBGrid_Estabelecimentos->selectRow(0);
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Builds the path from the firm's name and the CNPJ in the selected row, so it changes with the
// selection. It is empty when no row is selected or when installationPath yields no value.
QString TForm_DucocoInfoEntregas::arquivo() const
{
    const int r = DBGrid_Estabelecimentos->currentRow();
    if (r < 0)
        return {};
    return os::installationPath(exporta::nomeDoArquivoDucoco(shell::Config().NomeFantasia, DBGrid_Estabelecimentos->item(r, 0)->text()))
        .value_or(QString());
}

// Runs in a fixed order: select, build the lines, write the file, confirm on the server.
// Confirming last means that rows are not reported as sent before their file exists. The selected
// row and the check box are read once at the start, so one run uses the same establishment and
// mode throughout.
void TForm_DucocoInfoEntregas::Gerar()
{
    const int r = DBGrid_Estabelecimentos->currentRow();
    if (r < 0)
        return;
    const QString estabelecimento = DBGrid_Estabelecimentos->item(r, 0)->text();
    const QString caminho = arquivo();
    const bool reenvio = CheckBox_ReEnviar->isChecked();
    const shell::TConfig &cfg = shell::Config();
    try {
        QList<std::pair<const char *, QVariant>> params{{"CnpjRemetente", estabelecimento},
                                                        {"Transferido", reenvio ? QStringLiteral("S") : QStringLiteral("N")},
                                                        {"FilialLancamento", cfg.Filial.trimmed()}};
        // The two dates are added only for a resend, the same flag that chooses the selection. The
        // end is sent as midnight of the following day: a final date of 31/03 becomes 01/04 00:00,
        // which leaves the whole of 31/03 before the limit.
        if (reenvio)
            params += {{"DataIni", QDateTime(DateEdit_Inicial->date(), QTime(0, 0))},
                       {"DataFimSeguinte", QDateTime(DateEdit_Final->date().addDays(1), QTime(0, 0))}};
        shell::MostraProcessa(QStringLiteral("Selecionando Registros. Aguarde..."));
        data::DataPacket linhas;
        // The inner try closes the waiting notice on failure too, then rethrows so that the
        // handlers at the end show the message with the notice already gone.
        try {
            linhas = linhasDaConsulta(m_edi, exporta::selecaoDucoco(reenvio), params);
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        if (linhas.rows.isEmpty()) {
            ui::messageBox(tx("Não há movimento no período informado."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
        Gauge->setMaximum(linhas.rows.size());
        // Both lists grow by one entry per row: texto holds the file's lines and chaves the keys
        // that identify the same rows to the server. Nothing is on disk yet, so an exception
        // inside the loop leaves no partial file.
        QStringList texto, chaves;
        for (int i = 0; i < linhas.rows.size(); ++i) {
            exporta::TRegistroDucoco reg;
            reg.setCnpjRemetente(s(linhas, i, "CnpjRemetente"));
            reg.setNotaFiscal(s(linhas, i, "NotaFiscal"));
            reg.setDataDaOcorrencia(v(linhas, i, "DataDaOcorrencia").toDateTime().date());
            reg.setServico(s(linhas, i, "Servico"));
            // The carrier is the branch in the configuration, the same for each line; the other
            // fields come from the row.
            reg.setCnpjTransportadora(cfg.CnpjFilial);
            reg.setDescricao(s(linhas, i, "Descricao"));
            texto << reg.linha();
            // One key is "Filial;Lancamento", for instance "01;4520", with both parts trimmed so
            // that padding does not enter the key.
            chaves << s(linhas, i, "Filial").trimmed() + u';' + s(linhas, i, "Lancamento").trimmed();
            Gauge->setValue(i + 1);
        }
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        // writeTextFile reports failure through a non-empty text, not an exception, so the result
        // has to be tested before going on to the confirmation.
        if (const QString erro = text::writeTextFile(caminho, texto); !erro.isEmpty()) {
            Gauge->setValue(0);
            ui::messageBox(tx("O arquivo %1 não pôde ser gravado: %2").arg(caminho, erro), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
            return;
        }
        // A first sending selects with Transferido "N" and must be confirmed; a resend selects
        // with "S" and skips this step.
        if (!reenvio) {
            shell::MostraProcessa(QStringLiteral("Aguarde... Atualizando Registros..."));
            try {
                // The keys go as one text with a line break after each, the last included: two
                // rows give "01;4520\n01;4521\n".
                m_edi->appServer().call(QLatin1String(server::MetodoConfirmaArquivoEdi),
                                        {QStringLiteral("DUCOCO"), estabelecimento, QString(), chaves.join(u'\n') + u'\n', QStringLiteral("NAO")});
            } catch (const data::RemoteError &e) {
                shell::FechaProcessa();
                // The server refused or could not be reached, so the file is removed: keeping it
                // would leave a file whose rows were not confirmed.
                QFile::remove(caminho);
                Gauge->setValue(0);
                ui::messageBox(tx("O arquivo %1 foi descartado: %2").arg(caminho, e.message()), {}, ui::MessageButtons::Ok,
                               ui::MessageIcon::Warning);
                return;
            }
            shell::FechaProcessa();
        }
        Gauge->setValue(0);
        // Upper case is for the message only; the file was written under caminho as it stands.
        ui::showMessage(QStringLiteral("Arquivo ") + QDir::toNativeSeparators(caminho).toUpper() + QStringLiteral(" gerado com sucesso."));
    } catch (const exporta::ErroDoArquivoEdi &e) {
        ui::messageBox(e.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

void TForm_DucocoInfoEntregas::keyPressEvent(QKeyEvent *e)
{
    if (!teclaComum(this, e))
        QWidget::keyPressEvent(e);
}

TForm_ExpManifestoExpressoVarmeli::TForm_ExpManifestoExpressoVarmeli(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    setObjectName(QStringLiteral("Form_ExpManifestoExpressoVarmeli"));
    setWindowTitle(tx("Exportação Manifesto Expresso Varmeli"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *ha = new QHBoxLayout;
    Edit_Arquivo = new QLineEdit(this);
    Edit_Arquivo->setObjectName(QStringLiteral("Edit_Arquivo"));
    Edit_Arquivo->setReadOnly(true);
    // the installation folder's path as it is: a case-sensitive disk finds no upper-cased folder
    Edit_Arquivo->setText(QDir::toNativeSeparators(os::installationPath(u"C:\\CARROVELOX 3.0\\MANIFESTO.TXT").value_or(QString())));
    Button_Arquivo = new QPushButton(QStringLiteral("..."), this);
    Button_Arquivo->setObjectName(QStringLiteral("SpeedButton_Arquivo"));
    Button_Arquivo->setMaximumWidth(30);
    ha->addWidget(new QLabel(QStringLiteral("Arquivo"), this));
    ha->addWidget(Edit_Arquivo, 1);
    ha->addWidget(Button_Arquivo);
    raiz->addLayout(ha);
    auto *hm = new QHBoxLayout;
    Edit_Manifesto = new QLineEdit(this);
    Edit_Manifesto->setObjectName(QStringLiteral("Edit_Manifesto"));
    Button_Gerar = new QPushButton(QStringLiteral("Gerar Arquivo"), this);
    Button_Gerar->setObjectName(QStringLiteral("Button_Gerar"));
    hm->addWidget(new QLabel(QStringLiteral("Numero do Manifesto"), this));
    hm->addWidget(Edit_Manifesto);
    hm->addWidget(Button_Gerar);
    hm->addStretch(1);
    raiz->addLayout(hm);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
    auto *hq = new QHBoxLayout;
    Edit_QtdeNF = new QLineEdit(this);
    Edit_QtdeNF->setObjectName(QStringLiteral("Edit_QtdeNF"));
    Edit_QtdeNF->setReadOnly(true);
    hq->addWidget(new QLabel(QStringLiteral("Qtde de NF"), this));
    hq->addWidget(Edit_QtdeNF);
    hq->addStretch(1);
    raiz->addLayout(hq);
    raiz->addStretch(1);
    connect(Button_Arquivo, &QPushButton::clicked, this, [this] { EscolheArquivo(); });
    connect(Button_Gerar, &QPushButton::clicked, this, [this] { Gerar(); });
    setMinimumSize(640, 200);
}

// Only chooses the path; nothing is written until Gerar. Cancelling keeps the previous path.
void TForm_ExpManifestoExpressoVarmeli::EscolheArquivo()
{
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.selectFile(os::dialogStartPath(Edit_Arquivo->text()));
    if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // The extension is added to the chosen name: SAIDA becomes SAIDA.TXT.
    Edit_Arquivo->setText(QDir::toNativeSeparators(d.selectedFiles().first()) + QStringLiteral(".TXT"));
}

void TForm_ExpManifestoExpressoVarmeli::Gerar()
{
    const QString caminho = Edit_Arquivo->text();
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    // The button is disabled for the whole run and stays so after success. The empty result, the
    // failed write and both handlers enable it again, so a new early exit that should allow
    // another attempt has to do the same.
    Button_Gerar->setEnabled(false);
    try {
        shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Conhecimentos..."));
        data::DataPacket p;
        try {
            p = linhasDaConsulta(m_operacional, exporta::selecaoDoManifesto(),
                         {{"Filial", shell::Config().Filial.trimmed()}, {"Manifesto", Edit_Manifesto->text()}});
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
        // animation instead of an empty bar.
        ProgressBar->setMaximum(qMax(1, int(p.rows.size())));
        if (p.rows.isEmpty()) {
            Edit_QtdeNF->setText(QStringLiteral("0"));
            ui::showMessage(tx("Não há Movimento para o Período Informado"));
            Button_Gerar->setEnabled(true);
            return;
        }
        // The count shown is the number of rows returned, which is also the number of lines the
        // loop produces.
        Edit_QtdeNF->setText(QString::number(p.rows.size()));
        QStringList linhas;
        for (int i = 0; i < p.rows.size(); ++i) {
            exporta::LinhaDoManifesto l;
            l.manifesto = s(p, i, "Manifesto");
            l.emissao = v(p, i, "Emissao").toDateTime().date();
            l.sigla = shell::Config().Sigla;
            l.conhecimento = s(p, i, "Conhecimento");
            l.dataDeEmissao = v(p, i, "DataDeEmissao").toDateTime().date();
            // Fills one party from columns that share a suffix: "Cidade" with "Remetente" reads
            // "CidadeRemetente". The CNPJ column is passed whole. The joined name is a temporary
            // that lives until the call to s ends, so its constData() is valid there.
            const auto parte = [&](exporta::LinhaDoManifesto::Parte &x, const char *cnpj, const char *sufixo) {
                const auto c = [&](const char *nome) { return s(p, i, (QByteArray(nome) + sufixo).constData()); };
                x.cnpj = s(p, i, cnpj);
                x.razaoSocial = c("RazaoSocial");
                x.tipoDeEndereco = c("TipoDeEndereco");
                x.endereco = c("Endereco");
                x.numero = c("Numero");
                x.bairro = c("Bairro");
                x.cidade = c("Cidade");
                x.uf = c("Uf");
                x.inscricao = c("Inscricao");
                x.cep = c("Cep");
            };
            parte(l.remetente, "CnpjRemetente", "Remetente");
            // The sender's name is read from the column spelled "RazaoSocialRementente". The
            // assignment has to follow parte, which sets the same field from the regular spelling
            // and would overwrite it.
            l.remetente.razaoSocial = s(p, i, "RazaoSocialRementente");
            parte(l.destinatario, "CnpjDestinatario", "Destinatario");
            l.notaFiscal = s(p, i, "NotaFiscal");
            l.valorDaNota = v(p, i, "ValorDaNota").toDouble();
            l.peso = v(p, i, "Peso").toDouble();
            l.volumes = v(p, i, "Volumes").toDouble();
            l.cifFob = s(p, i, "CifFob");
            l.freteTotal = v(p, i, "FreteTotal").toDouble();
            l.freteIcms = v(p, i, "FreteIcms").toDouble();
            linhas << exporta::linhaDoManifesto(l);
            ProgressBar->setValue(i + 1);
        }
        // The lines are written in one go after the loop, so an exception while building them
        // leaves the file at caminho untouched.
        if (const QString erro = text::writeTextFile(caminho, linhas); !erro.isEmpty()) {
            ui::messageBox(tx("O arquivo %1 não pôde ser gravado: %2").arg(caminho, erro), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
            Button_Gerar->setEnabled(true);
            return;
        }
        // one file per opening of the screen
        ui::showMessage(QStringLiteral("Arquivo Gerado com Sucesso!"));
    } catch (const exporta::ErroDoArquivoEdi &e) {
        // A problem with the file's content is a warning and a remote failure an error; both give
        // the button back so that the user can correct the manifest number and try again.
        ui::messageBox(e.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        Button_Gerar->setEnabled(true);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        Button_Gerar->setEnabled(true);
    }
}

void TForm_ExpManifestoExpressoVarmeli::keyPressEvent(QKeyEvent *e)
{
    if (!teclaComum(this, e))
        QWidget::keyPressEvent(e);
}

}  // namespace cv::edi
