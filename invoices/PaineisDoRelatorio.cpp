/*
 * Supplies the parts the received-invoices screens share: a party picker, an e-mail panel and a
 * base screen that reads rows, prints them and mails them. Choosing a party loads its address and
 * emits mudou, which makes the e-mail panel reload that party's contacts while mailing is on.
 * Printing runs from leNotas, which fills the row list and leaves its data set open, to imprime,
 * which sets up the job, lets the caller lay the pages, sends the document and closes the job.
 * Failures of the mail step come up as std::runtime_error, and imprime shows them.
 */
#include "invoices/PaineisDoRelatorio.h"

#include "invoices/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"
#include "platform/text/DateFormat.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace cv::invoices {

namespace {
const QString TipoDaConta = QStringLiteral("RELATORIO");
// The two values of the Marcada field; destinatariosDoRelatorio looks for the same "SIM".
const QString Sim = QStringLiteral("SIM");
const QString Nao = QStringLiteral("NAO");
} // namespace

QString pastaDeRelatorios() { return os::installSubFolder(QStringLiteral("Relatorios")); }

// Both fields are read-only, so a party enters only through the lookup or a call to Carrega.
// `nome` ends each object name, which keeps two panels of one screen apart.
PainelDaParte::PainelDaParte(const QString &rotulo, const QString &nome, remote::ConnectionBroker &licenca, QWidget *parent)
    : QGroupBox(rotulo, parent), m_licenca(licenca)
{
    setObjectName(QStringLiteral("GroupBox_") + nome);
    auto *h = new QHBoxLayout(this);
    Edit_Cnpj = new QLineEdit;
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj") + nome);
    Edit_Cnpj->setReadOnly(true);
    Edit_Cnpj->setMinimumWidth(150);
    Edit_Cnpj->setMaximumWidth(170);
    BitBtn_Consulta = new QPushButton(QStringLiteral("..."));
    BitBtn_Consulta->setObjectName(QStringLiteral("BitBtn_") + nome);
    BitBtn_Consulta->setMaximumWidth(30);
    Edit_RazaoSocial = new QLineEdit;
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial") + nome);
    Edit_RazaoSocial->setReadOnly(true);
    h->addWidget(Edit_Cnpj);
    h->addWidget(BitBtn_Consulta);
    h->addWidget(Edit_RazaoSocial, 1);
    // The click reads the lookup from this member each time, so a replacement set later takes
    // effect. A blank answer leaves the party as it was.
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    connect(BitBtn_Consulta, &QPushButton::clicked, this, [this] {
        const QString cnpj = consultaCliente().left(20);
        if (!cnpj.trimmed().isEmpty())
            Carrega(cnpj);
    });
}

// The party is reset to the bare CNPJ before the query, so an error or an unknown client shows
// that number with an empty name, not the previous client's data. The signal goes out in those
// cases too.
void PainelDaParte::Carrega(const QString &cnpj)
{
    m_parte = ParteDoRelatorio{};
    m_parte.Cnpj = cnpj;
    try {
        const data::OpenResult r = m_licenca.open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"),
                                                                   QString::fromUtf8(consulta::ParteDoRelatorio),
                                                                   {data::Param{QStringLiteral("Cnpj"), cnpj, data::FieldType::String}}, -1});
        if (!r.packet.rows.isEmpty()) {
            // Columns are taken by position: 0 to 4 fill Cnpj to Numero, 5 is skipped, 6 and 7 are
            // Cidade and Uf. Reordering the query's columns means changing these indexes.
            const auto &l = r.packet.rows.first();
            auto v = [&](int i) { return l.value(i).toString(); };
            m_parte = ParteDoRelatorio{v(0), v(1), v(2), v(3), v(4), v(6), v(7)};
        }
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    Edit_Cnpj->setText(m_parte.Cnpj);
    Edit_RazaoSocial->setText(m_parte.RazaoSocial.trimmed());
    // the start of a name that does not fit is what tells it apart
    Edit_Cnpj->setCursorPosition(0);
    Edit_RazaoSocial->setCursorPosition(0);
    emit mudou();
}

PainelDeEmail::PainelDeEmail(remote::ConnectionBroker &licenca, QWidget *parent) : QGroupBox(parent), m_licenca(licenca)
{
    setObjectName(QStringLiteral("GroupBox_Email"));
    auto *v = new QVBoxLayout(this);
    CheckBox_Email = new QCheckBox(QStringLiteral("Enviar Relatório por E-Mail"));
    CheckBox_Email->setObjectName(QStringLiteral("CheckBox_Email"));
    v->addWidget(CheckBox_Email);

    ClientDataSet_Contato = new data::ClientDataSet(this);
    ClientDataSet_Contato->setRemoteServer(&m_licenca);
    ClientDataSet_Contato->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Contato->setCommandText(QString::fromUtf8(consulta::ContatosDoRelatorio));
    DBGrid_Contato = shell::CriaGradeConsulta(this, ClientDataSet_Contato,
                                              {{QStringLiteral("Marcada"), QStringLiteral(" "), 28, {}},
                                               {QStringLiteral("Nome"), QStringLiteral("Nome"), 220, {}},
                                               {QStringLiteral("Contato"), QStringLiteral("E-Mail"), 260, {}}},
                                              QStringLiteral("DBGrid_Contato"));
    DBGrid_Contato->setMinimumHeight(110);
    v->addWidget(DBGrid_Contato, 1);
    auto *botoes = new QHBoxLayout;
    Button_Marcar = new QPushButton(QStringLiteral("Marcar"));
    Button_Marcar->setObjectName(QStringLiteral("Button_Marcar"));
    Button_Desmarcar = new QPushButton(QStringLiteral("Desmarcar"));
    Button_Desmarcar->setObjectName(QStringLiteral("Button_Desmarcar"));
    CheckBox_OutroEmail = new QCheckBox(QStringLiteral("Enviar para outro E-Mail"));
    CheckBox_OutroEmail->setObjectName(QStringLiteral("CheckBox_OutroEmail"));
    botoes->addWidget(Button_Marcar);
    botoes->addWidget(Button_Desmarcar);
    botoes->addStretch();
    botoes->addWidget(CheckBox_OutroEmail);
    v->addLayout(botoes);
    Edit_OutroEmail = new QLineEdit;
    Edit_OutroEmail->setObjectName(QStringLiteral("Edit_OutroEmail"));
    Edit_OutroEmail->setVisible(false);
    v->addWidget(Edit_OutroEmail);
    auto *nota = new QLabel(QStringLiteral("Para enviar a mais de um e-mail, separe os endereços com \";\""));
    nota->setObjectName(QStringLiteral("Label_NotaOutroEmail"));
    nota->setVisible(false);
    v->addWidget(nota);

    // Unticking closes the list, so the marks are lost and ticking again loads it fresh for the
    // current party.
    connect(CheckBox_Email, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CarregaContatos();
        else
            ClientDataSet_Contato->close();
        habilita();
    });
    // The free address and the contact grid replace each other; the marks stay in the data set
    // while the grid is hidden.
    connect(CheckBox_OutroEmail, &QCheckBox::toggled, this, [this, nota](bool on) {
        DBGrid_Contato->setVisible(!on);
        Edit_OutroEmail->setVisible(on);
        nota->setVisible(on);
        habilita();
    });
    // setText moves the cursor to the end, so it is put back for typing in the middle of the text.
    // setText does not emit textEdited, so this does not call itself.
    connect(Edit_OutroEmail, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Edit_OutroEmail->cursorPosition();
        Edit_OutroEmail->setText(t.toLower());
        Edit_OutroEmail->setCursorPosition(pos);
    });
    // Only the buttons complain of an empty list; Marca stays silent, as CarregaContatos calls it
    // too, where having no contacts is no mistake of the user.
    const auto marcaPeloBotao = [this](const QString &marca) {
        if (!ClientDataSet_Contato->active() || ClientDataSet_Contato->isEmpty()) {
            ui::showMessage(QStringLiteral("Não há Registro Selecionado..."));
            return;
        }
        Marca(marca);
    };
    connect(Button_Marcar, &QPushButton::clicked, this, [marcaPeloBotao] { marcaPeloBotao(Sim); });
    connect(Button_Desmarcar, &QPushButton::clicked, this, [marcaPeloBotao] { marcaPeloBotao(Nao); });
    // Clicks count only on column 0, the mark. A value other than "SIM", an empty one included,
    // turns to "SIM".
    connect(DBGrid_Contato, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() != 0 || !ClientDataSet_Contato->active() || ClientDataSet_Contato->isEmpty())
            return;
        data::Field *m = ClientDataSet_Contato->fieldByName(QStringLiteral("Marcada"));
        ClientDataSet_Contato->edit();
        m->setValue(m->asString().trimmed() == Sim ? Nao : Sim);
        ClientDataSet_Contato->post();
    });

    // the sender account's subject; its password stays on the server
    try {
        QString email, nome, smtp, usuario, senha, segura;
        int porta = 0;
        // The results come back by position through the references, so each place needs a variable
        // although only m_assunto is kept, for Envia to use.
        m_licenca.appServer().call(QStringLiteral("ContaDeEmailDeEnvio"),
                                   {TipoDaConta, remote::Arg::ref(email), remote::Arg::ref(nome), remote::Arg::ref(smtp),
                                    remote::Arg::ref(porta), remote::Arg::ref(usuario), remote::Arg::ref(senha),
                                    remote::Arg::ref(m_assunto), remote::Arg::ref(segura)});
    } catch (const data::RemoteError &) {
        // without an account the sending reports it
    }
    habilita();
}

PainelDeEmail::~PainelDeEmail() = default;

bool PainelDeEmail::enviar() const { return CheckBox_Email->isChecked(); }

// The mark buttons work on the grid, which the free address hides, so they need mailing on and the
// other box off.
void PainelDeEmail::habilita()
{
    const bool on = CheckBox_Email->isChecked();
    DBGrid_Contato->setEnabled(on);
    CheckBox_OutroEmail->setEnabled(on);
    Edit_OutroEmail->setEnabled(on);
    Button_Marcar->setEnabled(on && !CheckBox_OutroEmail->isChecked());
    Button_Desmarcar->setEnabled(on && !CheckBox_OutroEmail->isChecked());
}

// Closed first so that the new parameters reach a fresh query. `cnpjDosContatos` is set by
// montaRodape; without it the CNPJ goes empty. If the query fails the user sees the error, and
// contatos gives an empty list while the set is closed.
void PainelDeEmail::CarregaContatos()
{
    ClientDataSet_Contato->close();
    ClientDataSet_Contato->setParam(QStringLiteral("Cnpj"), cnpjDosContatos ? cnpjDosContatos().trimmed() : QString());
    ClientDataSet_Contato->setParam(QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL"));
    try {
        ClientDataSet_Contato->open();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    data::Field *m = ClientDataSet_Contato->fieldByName(QStringLiteral("Marcada"));
    // Only the shown text becomes a box; the field still holds "SIM" or "NAO", which the click and
    // the addressees read.
    m->onGetText = [](data::Field &f, QString &t, bool) { t = f.asString().trimmed() == Sim ? QStringLiteral("☑") : QStringLiteral("☐"); };
    Marca(Nao);
}

// Writes the mark row by row, which moves the cursor of the set the grid shows; the bookmark takes
// it back to the user's row. Nothing here sends the marks to the server.
void PainelDeEmail::Marca(const QString &marca)
{
    data::ClientDataSet *ds = ClientDataSet_Contato;
    if (!ds->active() || ds->isEmpty())
        return;
    const data::Bookmark atual = ds->getBookmark();
    for (ds->first(); !ds->eof(); ds->next()) {
        ds->edit();
        ds->fieldByName(QStringLiteral("Marcada"))->setValue(marca);
        ds->post();
    }
    ds->gotoBookmark(atual);
}

// Const for the caller, yet it walks the live data set and then returns the cursor to its row. A
// closed list gives no contacts.
QList<ContatoDoRelatorio> PainelDeEmail::contatos() const
{
    QList<ContatoDoRelatorio> out;
    data::ClientDataSet *ds = ClientDataSet_Contato;
    if (!ds->active())
        return out;
    const data::Bookmark atual = ds->getBookmark();
    for (ds->first(); !ds->eof(); ds->next())
        out.append({ds->fieldByName(QStringLiteral("Marcada"))->asString(), ds->fieldByName(QStringLiteral("Nome"))->asString(),
                    ds->fieldByName(QStringLiteral("Contato"))->asString()});
    ds->gotoBookmark(atual);
    return out;
}

QString PainelDeEmail::destinatarios() const
{
    return destinatariosDoRelatorio(CheckBox_OutroEmail->isChecked(), Edit_OutroEmail->text(), contatos());
}

// The report is written to disk first and the same bytes go as the attachment, so the file remains
// when the mail fails. Throws when the file cannot be written, the call fails or the server
// answers false; otherwise returns the path.
QString PainelDeEmail::Envia(const print::TextDocument &doc, const QString &nome, const QString &segundaLinha)
{
    const QString caminho = arquivoDoRelatorio(pastaDeRelatorios(), nome);
    // the file keeps its accents in Windows-1252, whatever the printer's setting
    print::TextDocument arquivo = doc;
    // Changed on a copy, so the job's own document keeps the accent setting chosen for the
    // printer.
    arquivo.settings.accents = print::Accents::Keep;
    const QByteArray texto = print::plainText(arquivo);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
        throw std::runtime_error(f.errorString().toStdString());
    f.close();
    const shell::TConfig &cfg = shell::Config();
    bool enviado = false;
    {
        // closed however the call ends: a refused mail arrives as any error of the call
        shell::ProcessaNoEscopo espera(QStringLiteral("Aguarde! Enviando o Email..."));
        try {
            // The attachment is named after the finished path rather than `nome`, so it matches
            // the file on disk.
            enviado = m_licenca.appServer()
                          .call(QStringLiteral("EnviarEmailDeEnvio"),
                                {TipoDaConta, destinatarios(), m_assunto, cfg.RazaoSocial.trimmed(),
                                 corpoDoEmailDoRelatorio(segundaLinha, cfg.Fone).join(u'\n'), QFileInfo(caminho).fileName(),
                                 QVariant(texto)})
                          .toBool();
        } catch (const data::RemoteError &e) {
            // Passed on as UTF-8, which imprime decodes with fromStdString, so accents survive.
            throw std::runtime_error(e.message().toStdString());
        }
    }
    if (!enviado)
        throw std::runtime_error("Conta de e-mail de envio não configurada na filial");
    return caminho;
}

// Null connections fall back to the shared ones. WA_DeleteOnClose makes closing destroy the
// screen, so no caller may keep using it afterwards. The bar and the two buttons have no parent
// until montaRodape puts them in the layout.
TelaDeNotasRecebidas::TelaDeNotasRecebidas(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                           QWidget *parent)
    : QWidget(parent),
      m_operacional(operacional ? *operacional : *shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? *licenca : *shell::dmConexao().ConnectionBroker_Licenca),
      m_job(std::make_unique<print::TextJob>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_RelatorioImprimir = new data::ClientDataSet(this);
    ClientDataSet_RelatorioImprimir->setRemoteServer(&m_operacional);
    ClientDataSet_RelatorioImprimir->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    BitBtn_Imprimir = new QPushButton(QStringLiteral("&Imprimir"));
    BitBtn_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    Email = new PainelDeEmail(m_licenca, this);
    shell::TeclaDeAjuda(this, [] { shell::AbreAjuda(QStringLiteral("CarroveloxNotaFiscal"), QString()); });
}

TelaDeNotasRecebidas::~TelaDeNotasRecebidas() = default;

// `dono` is the party whose contacts get the mail; its pointer is kept, so it must live as long as
// the e-mail panel may ask for contacts. A change of party reloads them only while mailing is
// ticked, as the list is otherwise closed.
void TelaDeNotasRecebidas::montaRodape(QVBoxLayout *v, PainelDaParte *dono, const std::function<void()> &imprimir)
{
    Email->cnpjDosContatos = [dono] { return dono->parte().Cnpj; };
    connect(dono, &PainelDaParte::mudou, this, [this] {
        if (Email->enviar())
            Email->CarregaContatos();
    });
    v->addWidget(Email, 1);
    v->addWidget(ProgressBar);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Imprimir);
    botoes->addWidget(BitBtn_Fechar);
    v->addLayout(botoes);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, imprimir);
}

void TelaDeNotasRecebidas::keyPressEvent(QKeyEvent *e)
{
    if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_K) {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromLocal8Bit(x.what()));
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

QList<NotaRecebida> TelaDeNotasRecebidas::leNotas(const SelecaoDoRelatorio &s, const QString &espera)
{
    data::ClientDataSet *ds = ClientDataSet_RelatorioImprimir;
    ds->close();
    // The set is used again by queries with different parameters; an "Inicio" from an earlier run
    // would otherwise stay when the dates are switched off.
    ds->params().clear();
    ds->setCommandText(s.sql);
    for (const data::Param &p : s.params)
        ds->setParam(p.name, p.value);
    QList<NotaRecebida> notas;
    if (!shell::AbreComEspera(*ds, espera)) {
        // An active set means the query ran and found nothing; an inactive one did not open, and
        // the message about the period would then mislead.
        if (ds->active())
            ui::showMessage(QStringLiteral("Não há Dados para o Período Informado!"));
        return notas;
    }
    // Gives an empty text when the query has no such column, so one reader serves selections with
    // different columns. Volumes, Peso and ValorDaNota are looked up without that allowance.
    auto texto = [ds](const char *campo) {
        data::Field *f = ds->findField(QLatin1String(campo));
        return f ? f->asString() : QString();
    };
    auto data = [ds](const char *campo) {
        data::Field *f = ds->findField(QLatin1String(campo));
        return f ? f->asDate() : QDate();
    };
    for (ds->first(); !ds->eof(); ds->next()) {
        NotaRecebida n;
        n.Controle = texto("Controle");
        n.Conhecimento = texto("Conhecimento");
        n.NotaFiscal = texto("NotaFiscal");
        n.OrdemDeCompraAlternativo = texto("OrdemDeCompraAlternativo");
        n.DataDeCadastro = data("DataDeCadastro");
        n.DataDeEmissao = data("DataDeEmissao");
        n.Volumes = ds->fieldByName(QStringLiteral("Volumes"))->asInteger();
        n.Peso = ds->fieldByName(QStringLiteral("Peso"))->asFloat();
        n.ValorDaNota = ds->fieldByName(QStringLiteral("ValorDaNota"))->asFloat();
        notas.append(n);
    }
    // The set stays open: imprime takes the bar's maximum from its record count.
    ds->first();
    return notas;
}

QString TelaDeNotasRecebidas::dataHoraDoServidor()
{
    return text::dateTimeToStr(m_licenca.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
}

// Runs after leNotas, on the rows it left open. A setup that answers false ends the command before
// the job is opened. The mail comes after the pages, as it sends the finished document, and before
// the close; true is returned only when all of it went through.
bool TelaDeNotasRecebidas::imprime(int colunas, const std::function<void(print::TextJob &, const std::function<void()> &)> &paginas,
                                   const QString &nomeDoArquivo, const QString &segundaLinha)
{
    print::TextJob &job = *m_job;
    preparaTrabalhoNotasRecebidas(job, colunas);
    if (!job.setup())
        return false;
    job.open();
    ProgressBar->setMaximum(ClientDataSet_RelatorioImprimir->recordCount());
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    // processEvents lets the bar repaint, since the page loop does not return to the event loop
    // between rows.
    paginas(job, [this] {
        ProgressBar->setValue(ProgressBar->value() + 1);
        QCoreApplication::processEvents();
    });
    if (Email->enviar()) {
        try {
            Email->Envia(job.document(), nomeDoArquivo, segundaLinha);
        } catch (const std::exception &x) {
            // the report stays open, as the command ends here
            ui::messageBox(QString::fromStdString(x.what()), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
            return false;
        }
    }
    job.close();
    ProgressBar->setVisible(false);
    return true;
}

} // namespace cv::invoices
