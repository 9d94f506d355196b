/*
 * Holds the screen that maintains the e-mail sending accounts, two reports on clients' e-mail
 * contacts, and the shipment letters. The account screen shows the current row of its data set,
 * saves and deletes through remote calls, and reloads after each success; `m_novo` and
 * `m_digitado` record whether a new row or an edit is pending. The reports and letters share
 * another path: criteria become a parameterised query, its rows become plain structs, and free
 * functions lay those out on a line-and-column page. Those functions detect groups by comparing
 * neighbouring rows, so the order of the rows matters to them.
 */
#include "sales/informativos/Informativos.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/PaginaEmGrade.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/informativos/Consultas.h"
#include "shell/Config.h"
#include "shell/Impressao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

namespace sqlInf = informativos;

QString li(const char *t) { return QString::fromUtf8(t); }
data::Param parInf(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String) { return data::Param{QLatin1String(nome), v, t}; }

// A column absent from the result gives an invalid QDateTime instead of an error, and that formats
// as empty text. A misspelled column name therefore shows up as a blank on the page.
QDateTime quandoInf(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->value().toDateTime() : QDateTime();
}
// A missing column and a null value both come out as 0.0, so the caller can't tell them from a
// real zero.
double numeroInf(data::ClientDataSet &ds, const char *nome)
{
    const data::Field *f = ds.findField(QLatin1String(nome));
    return f ? f->value().toDouble() : 0.0;
}

constexpr int kPrimeiraLinhaInf = 9, kUltimaLinhaInf = 70;

// The sales page in lines and columns, written in Courier New 10.
void emCourier(PaginaEmGrade &f)
{
    f.imp.DefineFonte(QStringLiteral("Courier New"));
    f.imp.DefineTamanhoDaFonte(10);
    f.imp.DefineCorDaFonte(Qt::black);
}

} // namespace

// These texts are the stored values as well as the labels: `Confirmar` sends the chosen text and
// `mostraLinha` looks a stored one up by it. If a spelling changes here, rows saved with the old
// one no longer match, and `mostraLinha` adds the old text to the combo as an extra entry.
QStringList tiposDeInformacao()
{
    return {li("COLETA"),
            li("COTACAO"),
            li("DESEMBARQUE"),
            li("EMBARQUE"),
            li("MERCADORIA COLETADA"),
            li("MERCADORIA ENTREGUE"),
            li("OCORRENCIA"),
            li("RELATORIO"),
            li("ENVIO DE FATURA E BOLETO"),
            li("ENVIO DE XML E PDF DO CT-E"),
            li("ENVIO DE AUTOMATICO DE XML"),
            li("TABELA DE FRETE")};
}

// Lays out one block per client: a name line, a line for each contact, then a rule. A block is a
// run of neighbouring rows with the same CNPJ, so the rows must arrive grouped by it; a CNPJ that
// returns later in the list starts a second block. `tipo` and `dia` are used only when
// `informados` is true. Today's date is passed in, so the pages depend on the arguments alone.
print::PageDocument paginasDosContatosPorEmail(const QList<ContatoDoRelatorio> &linhas, bool informados, const QString &tipo,
                                               const QDate &dia, const QDate &hoje)
{
    PaginaEmGrade f(informados ? li("Relatório de Clientes Informado por E-Mail") : li("Relatório de Clientes Cadastrados para Receber Informação por E-Mail"));
    emCourier(f);
    int pagina = 0;
    // The first call writes on the page that is already open; later calls ask for a new one first.
    // `pagina` does both jobs, as that test and as the printed page number, so it goes up after
    // the test.
    const auto topo = [&] {
        if (pagina > 0)
            f.imp.NovaPagina();
        ++pagina;
        f.imp.LinhaHorizontal(true, 2, 1, 208);
        f.imp.Imprime(hoje.toString(QStringLiteral("dd/MM/yyyy")), 3, 3);
        f.imp.Imprime(li("Pág.:   ") + QString::number(pagina), 3, 189);
        if (informados) {
            f.imp.ImprimeNegrito(li("RELATÓRIO DE CLIENTES QUE RECEBERAM INFORMAÇÕES DE ") + tipo, 3, 50);
            f.imp.ImprimeNegrito(li("VIA E-MAIL EM ") + dia.toString(QStringLiteral("dd/MM/yyyy")), 4, 78);
        } else {
            f.imp.ImprimeNegrito(li("RELATÓRIO DE CLIENTES QUE RECEBEM INFORMAÇÕES ATRAVÉZ DE EMAIL "), 3, 45);
        }
        f.imp.LinhaHorizontal(true, 5, 1, 208);
        f.imp.ImprimeNegrito(informados ? li(" CNPJ                 RAZAO SOCIAL         E-MAIL INFORMADO                    DATA/HORA")
                                        : li(" CNPJ                 RAZAO SOCIAL         E-MAIL CADASTRADO                    INFORMAÇÃO"),
                             6, 1);
        f.imp.LinhaHorizontal(true, 7, 1, 208);
    };
    const auto cliente = [&](const ContatoDoRelatorio &c, int linha) {
        // The CNPJ is padded or cut to exactly 20 characters and followed by one space, so in this
        // fixed-width font the names line up. A CNPJ of 18 characters gets two spaces of padding
        // before that separator.
        f.imp.Imprime(c.cnpj.leftJustified(20, u' ', true) + u' ' + c.razaoSocial.left(70), linha, 3);
    };
    topo();
    int linha = kPrimeiraLinhaInf;
    for (int i = 0; i < linhas.size(); ++i) {
        const ContatoDoRelatorio &c = linhas[i];
        const bool novo = i == 0 || c.cnpj != linhas[i - 1].cnpj;
        // The break is tested once for each contact, before its lines are written, so a block
        // begun near the limit finishes below it. With `linha` at 70 a new client is named on 70,
        // its contact goes on 71 and, if that is its only one, the rule on 72; the next contact
        // then opens a page.
        if (linha > kUltimaLinhaInf) {
            topo();
            linha = kPrimeiraLinhaInf;
            // a client cut by the page break is named again at the top
            if (!novo)
                cliente(c, linha++);
        }
        if (novo)
            cliente(c, linha++);
        f.imp.Imprime(c.contato, linha, 90);
        f.imp.Imprime(c.aDireita, linha, informados ? 166 : 168);
        ++linha;
        // Looks ahead one row to close the block after the client's last contact. The size test
        // comes first because the last row has no following one to read. The rule takes a line of
        // its own, which keeps it clear of the next client's name.
        if (i + 1 == linhas.size() || linhas[i + 1].cnpj != c.cnpj)
            f.imp.LinhaHorizontal(true, linha++, 90, 208);
    }
    return f.fim();
}

// Writes one line for each bill, taken from the first of its neighbouring rows, and repeats the
// full header on every page. The rows need to come sorted by sender and then by bill, as `Cartas`
// orders them, because both the header and the skipping of repeats look only at the row just
// before. `inicial` and `final` are printed as given and filter nothing here.
print::PageDocument cartasDeEmbarque(const QList<EmbarqueDaCarta> &linhas, bool aoDestinatario, const QString &inicial,
                                     const QString &final)
{
    PaginaEmGrade f(li("Correspondencia de Embarque de Mercadorias"));
    emCourier(f);
    bool primeira = true;
    int linha = 0;
    // Leaves two things ready for the rows that follow: the font at size 8, which the rows do not
    // set themselves, and `linha` at 15, the first line under the column titles. Changing the last
    // size set here changes the size of the rows too.
    const auto cabecalho = [&](const EmbarqueDaCarta &e) {
        if (!primeira)
            f.imp.NovaPagina();
        primeira = false;
        f.imp.LinhaHorizontal(true, 1, 1, 208);
        f.imp.DefineTamanhoDaFonte(14);
        f.imp.ImprimeNegrito(li("Informação Eletronica de Embarque de Mercadorias"), 2, 35);
        f.imp.DefineTamanhoDaFonte(10);
        f.imp.LinhaHorizontal(true, 3, 1, 208);
        f.imp.ImprimeNegrito(li("A ") + e.empresa, 4, 1);
        f.imp.ImprimeNegrito(li("INFORMA A  ") + (aoDestinatario ? e.destinatario : e.remetente), 5, 1);
        f.imp.Imprime(li("Período de : ") + inicial, 7, 61);
        f.imp.Imprime(li("até : ") + final, 7, 116);
        f.imp.LinhaHorizontal(true, 8, 1, 208);
        f.imp.DefineTamanhoDaFonte(8);
        f.imp.ImprimeNegrito(li(" Informamos os Embarques de Mercadoria Conforme data de Embarque e previsão de Entrega Abaixo relacionado"), 10, 1);
        f.imp.ImprimeNegrito(li(" Qualquer duvida nas informações favor entrar em contato conosco no e-mail ou pelo telefone ") + e.fone, 11, 1);
        f.imp.ImprimeNegrito(li(" CTRC    ORN/DES REMETENTE           DESTINATARIO      VOL    PESO     NF     VR.MERC  FRETE EMBARQUE  PRV.ENT"),
                             13, 1);
        linha = 15;
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const EmbarqueDaCarta &e = linhas[i];
        if (i == 0 || e.remetente != linhas[i - 1].remetente)
            cabecalho(e);
        else if (e.conhecimento == linhas[i - 1].conhecimento)
            continue;   // the bill's other invoices
        else if (linha > kUltimaLinhaInf)
            cabecalho(e);   // the letter goes on under its header
        f.imp.Imprime(e.conhecimento, linha, 1);
        f.imp.Imprime(e.origem, linha, 18);
        f.imp.Imprime(QStringLiteral("/"), linha, 24);
        f.imp.Imprime(e.destino, linha, 26);
        // Names are cut to 18 characters so that the sender, from column 33, ends before the
        // recipient at column 70.
        f.imp.Imprime(e.remetente.left(18), linha, 33);
        f.imp.Imprime(e.destinatario.left(18), linha, 70);
        f.imp.Imprime(QString::number(e.volumes), linha, 104);
        f.imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, 109, e.peso);
        f.imp.Imprime(e.notaFiscal, linha, 130);
        f.imp.ImprimeValor(QStringLiteral("##,##0.00"), 9, linha, 143, e.valorDaNota);
        f.imp.ImprimeValor(QStringLiteral("##,##0.00"), 9, linha, 162, e.frete);
        f.imp.Imprime(e.saida.toString(QStringLiteral("dd/MM/yy")), linha, 175);
        f.imp.Imprime(e.previsao.toString(QStringLiteral("dd/MM/yy")), linha, 192);
        ++linha;
    }
    return f.fim();
}

// --- "Configurações de Envio de Email" ---

TForm_ConfiguraEmail::TForm_ConfiguraEmail(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    setObjectName(QLatin1String(sqlInf::TelaConfiguraEmail));
    setWindowTitle(li("Configurações de Envio de Email"));
    // Closing the form destroys it, so a pointer kept by the caller is not valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_TipoDeInformacao =
        registers::novoDataSet(this, "ClientDataSet_TipoDeInformacao", m_comercial, QLatin1String(sqlInf::ProviderTipoDeInformacao));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_Navegador"));
    const auto botao = [&](const char *nome, const QString &texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        barra->addWidget(b);
        return b;
    };
    ToolButton_Primeiro = botao("ToolButton_Primeiro", QStringLiteral("|<"));
    ToolButton_Anterior = botao("ToolButton_Anterior", QStringLiteral("<"));
    ToolButton_Proximo = botao("ToolButton_Proximo", QStringLiteral(">"));
    ToolButton_Ultimo = botao("ToolButton_Ultimo", QStringLiteral(">|"));
    ToolButton_Novo = botao("ToolButton_Novo", li("Novo"));
    ToolButton_Excluir = botao("ToolButton_Excluir", li("Excluir"));
    ToolButton_Confirmar = botao("ToolButton_Confirmar", li("Confirmar"));
    ToolButton_Cancelar = botao("ToolButton_Cancelar", li("Cancelar"));
    ToolButton_Fechar = botao("ToolButton_Fechar", li("&Fechar"));
    raiz->addWidget(barra);

    DBGrid_TipoDeInformacao = registers::novaGrade(this, "DBGrid_TipoDeInformacao", ClientDataSet_TipoDeInformacao,
                                                   {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                                    {QStringLiteral("TipoDeInformacao"), li("Tipo de Informação"), 220, {}},
                                                    {QStringLiteral("Assunto"), QStringLiteral("Assunto"), 360, {}}});
    raiz->addWidget(DBGrid_TipoDeInformacao, 1);

    GroupBox_Dados = new QGroupBox(li("*** Dados Complementar ***"), this);
    GroupBox_Dados->setObjectName(QStringLiteral("GroupBox_Dados"));
    auto *colunas = new QHBoxLayout(GroupBox_Dados);
    auto *esquerda = new QFormLayout, *direita = new QFormLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    // The length limit also cuts text set by code, not just typed text. A limit shorter than a
    // stored value would show it truncated, and `Confirmar` would then send the truncated text.
    const auto texto = [&](const char *nome, int tamanho) {
        auto *e = new QLineEdit(GroupBox_Dados);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(tamanho);
        return e;
    };
    ComboBox_Filial = new QComboBox(GroupBox_Dados);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_TipoDeInformacao = new QComboBox(GroupBox_Dados);
    ComboBox_TipoDeInformacao->setObjectName(QStringLiteral("ComboBox_TipoDeInformacao"));
    ComboBox_TipoDeInformacao->addItems(tiposDeInformacao());
    Edit_Assunto = texto("Edit_Assunto", 80);
    Edit_EmailDeEnvio = texto("Edit_EmailDeEnvio", 100);
    Edit_Nome = texto("Edit_Nome", 50);
    Edit_ResponderPara = texto("Edit_ResponderPara", 200);
    ComboBox_ConfirmacaoDeEnvio = new QComboBox(GroupBox_Dados);
    ComboBox_ConfirmacaoDeEnvio->setObjectName(QStringLiteral("ComboBox_ConfirmacaoDeEnvio"));
    ComboBox_ConfirmacaoDeEnvio->addItems(registers::simNao());
    esquerda->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    esquerda->addRow(li("Tipo de Informação"), ComboBox_TipoDeInformacao);
    esquerda->addRow(QStringLiteral("Assunto"), Edit_Assunto);
    esquerda->addRow(QStringLiteral("Email de Envio"), Edit_EmailDeEnvio);
    esquerda->addRow(QStringLiteral("Remetente E-mail"), Edit_Nome);
    esquerda->addRow(QStringLiteral("Responder Para"), Edit_ResponderPara);
    esquerda->addRow(li("Confirmação de Envio"), ComboBox_ConfirmacaoDeEnvio);
    Edit_ServidorSmtp = texto("Edit_ServidorSmtp", 100);
    Edit_ServidorPop3 = texto("Edit_ServidorPop3", 100);
    Edit_Porta = texto("Edit_Porta", 5);
    Edit_Porta->setValidator(new QIntValidator(0, 65535, Edit_Porta));
    Edit_Usuario = texto("Edit_Usuario", 100);
    Edit_Senha = texto("Edit_Senha", 100);
    Edit_Senha->setEchoMode(QLineEdit::Password);
    // the stored password never comes back to the workstation: left empty it stays as it is
    Edit_Senha->setPlaceholderText(li("(mantida)"));
    DateEdit_DataDeExecucao = new ui::DateEdit(QDate::currentDate(), GroupBox_Dados);
    DateEdit_DataDeExecucao->setObjectName(QStringLiteral("DateEdit_DataDeExecucao"));
    DateEdit_DataDeExecucao->setCalendarPopup(true);
    Edit_HoraDeExecucao = texto("Edit_HoraDeExecucao", 5);
    // The colon belongs to the mask, so `text()` gives ":" for an untouched field and not an empty
    // string. `Confirmar` relies on this to recognise that no time was entered.
    Edit_HoraDeExecucao->setInputMask(QStringLiteral("99:99;_"));
    direita->addRow(QStringLiteral("Servidor SMTP"), Edit_ServidorSmtp);
    direita->addRow(QStringLiteral("Servidor POP"), Edit_ServidorPop3);
    direita->addRow(QStringLiteral("Porta de Envio"), Edit_Porta);
    direita->addRow(li("Usuário"), Edit_Usuario);
    direita->addRow(QStringLiteral("Senha"), Edit_Senha);
    direita->addRow(li("Próximo Envio"), DateEdit_DataDeExecucao);
    direita->addRow(QStringLiteral("Hora de Envio"), Edit_HoraDeExecucao);
    raiz->addWidget(GroupBox_Dados);
    resize(900, 620);

    // The branches are loaded before `abre` at the end of the constructor. `mostraLinha` adds a
    // branch it can't find in the combo, so filling the list afterwards would show that branch
    // twice.
    for (const data::Row &r : registers::consulta(m_comercial, QLatin1String(sqlInf::FiliaisDaConfiguracao), {parInf("Filial", QStringLiteral("FR"))}).rows)
        ComboBox_Filial->addItem(r.value(0).toString().trimmed());

    connect(ToolButton_Primeiro, &QToolButton::clicked, this, [this] { ClientDataSet_TipoDeInformacao->first(); });
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] { ClientDataSet_TipoDeInformacao->prior(); });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] { ClientDataSet_TipoDeInformacao->next(); });
    connect(ToolButton_Ultimo, &QToolButton::clicked, this, [this] { ClientDataSet_TipoDeInformacao->last(); });
    connect(ToolButton_Novo, &QToolButton::clicked, this, &TForm_ConfiguraEmail::Novo);
    connect(ToolButton_Excluir, &QToolButton::clicked, this, &TForm_ConfiguraEmail::Excluir);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_ConfiguraEmail::Confirmar);
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, &TForm_ConfiguraEmail::Cancelar);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(ComboBox_TipoDeInformacao, &QComboBox::activated, this, [this] { SaiDoTipo(); });
    // `textEdited`, and `activated` for the combos below, fire only for what the user does.
    // `textChanged` would also fire when `mostraLinha` fills the fields, and would mark an
    // untouched row as edited.
    for (QLineEdit *e : {Edit_Assunto, Edit_EmailDeEnvio, Edit_Nome, Edit_ServidorSmtp, Edit_ServidorPop3, Edit_Porta, Edit_Usuario, Edit_Senha,
                         Edit_ResponderPara, Edit_HoraDeExecucao})
        connect(e, &QLineEdit::textEdited, this, [this] { m_digitado = true; });
    for (QComboBox *c : {ComboBox_Filial, ComboBox_TipoDeInformacao, ComboBox_ConfirmacaoDeEnvio})
        connect(c, &QComboBox::activated, this, [this] { m_digitado = true; });
    // Moving through the grid or with the navigation buttons refills the fields from the new
    // current row. While a new row is being typed the refill is held back, as it would overwrite
    // what was entered.
    connect(ClientDataSet_TipoDeInformacao, &data::ClientDataSet::scrolled, this, [this] {
        if (!m_novo)
            mostraLinha();
    });
    abre();
}

// Closes and reopens the data set, so the grid shows what the server now holds, then returns to
// the row with the given key. An empty `filial` means no row is sought and the cursor stays where
// opening left it.
void TForm_ConfiguraEmail::abre(const QString &filial, const QString &tipo)
{
    shell::MostraProcessa(li("Aguarde! Pesquisando Base de Dados..."));
    try {
        ClientDataSet_TipoDeInformacao->close();
        ClientDataSet_TipoDeInformacao->open();
    } catch (const data::RemoteError &e) {
        // The waiting notice is taken down on this path too, and before the message, so it does
        // not stay up behind it.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    // After a new row is saved `m_novo` is still true at this point, so a scroll caused by
    // `locate` does not refill the fields. That is why the flag is cleared next and `mostraLinha`
    // is called directly.
    if (!filial.isEmpty())
        ClientDataSet_TipoDeInformacao->locate(QStringLiteral("Filial;TipoDeInformacao"), QVariantList{filial, tipo});
    m_novo = false;
    mostraLinha();
}

// Copies the current row into the fields, or blanks them when the data set is closed or empty. It
// ends by clearing `m_digitado`, since the fields now match the row, and by calling `habilita`, so
// callers set `m_novo` before coming here.
void TForm_ConfiguraEmail::mostraLinha()
{
    data::ClientDataSet &ds = *ClientDataSet_TipoDeInformacao;
    const bool ha = ds.active() && !ds.isEmpty();
    // A stored value that is not in the list is added to it, so an old branch or kind still shows
    // as saved. An empty value is not added; `findText` then gives -1 and the combo shows no
    // choice.
    const auto poe = [](QComboBox *c, const QString &v) {
        if (c->findText(v) < 0 && !v.isEmpty())
            c->addItem(v);
        c->setCurrentIndex(c->findText(v));
    };
    poe(ComboBox_Filial, ha ? textoDoCampo(&ds, "Filial") : QString());
    poe(ComboBox_TipoDeInformacao, ha ? textoDoCampo(&ds, "TipoDeInformacao") : QString());
    Edit_Assunto->setText(ha ? textoDoCampo(&ds, "Assunto") : QString());
    Edit_EmailDeEnvio->setText(ha ? textoDoCampo(&ds, "EmailDeEnvio") : QString());
    Edit_Nome->setText(ha ? textoDoCampo(&ds, "Nome") : QString());
    Edit_ServidorSmtp->setText(ha ? textoDoCampo(&ds, "ServidorSmtp") : QString());
    Edit_ServidorPop3->setText(ha ? textoDoCampo(&ds, "ServidorPop3") : QString());
    Edit_Porta->setText(ha ? textoDoCampo(&ds, "Porta") : QString());
    Edit_Usuario->setText(ha ? textoDoCampo(&ds, "Usuario") : QString());
    Edit_Senha->clear();
    Edit_ResponderPara->setText(ha ? textoDoCampo(&ds, "ResponderPara") : QString());
    // Index 0 stands for SIM. Any other stored text, an empty one or no row at all selects index
    // 1.
    ComboBox_ConfirmacaoDeEnvio->setCurrentIndex(ha && textoDoCampo(&ds, "ConfirmacaoDeEnvio") == QLatin1String("SIM") ? 0 : 1);
    QDateTime proxima;
    QString hora;
    // The next run is kept in a data set nested in a field of the account row, and only its first
    // row is read. If the field, the nested set or its rows are missing, the date falls back to
    // today and the time stays blank.
    if (ha)
        if (data::Field *n = ds.findField(QLatin1String(sqlInf::NivelDaExecucao)))
            if (data::ClientDataSet *e = n->nestedDataSet(); e && !e->isEmpty()) {
                e->first();
                proxima = quandoInf(*e, "DataDeExecucao");
                hora = textoDoCampo(e, "HoraDeExecucao");
            }
    DateEdit_DataDeExecucao->setDate(proxima.isValid() ? proxima.date() : QDate::currentDate());
    Edit_HoraDeExecucao->setText(hora);
    m_digitado = false;
    habilita();
}

// The Fechar button comes through here as well, because it calls `close()`. Answering no ignores
// the event and leaves the form open with its fields untouched; otherwise the base class accepts
// the close.
void TForm_ConfiguraEmail::closeEvent(QCloseEvent *e)
{
    if ((m_novo || m_digitado) && !ui::askYesNo(li("Existe Dados não Gravados, Deseja Abandonar assim mesmo?"))) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TForm_ConfiguraEmail::habilita()
{
    // the key of a stored account is its identity: only a new row chooses branch and kind
    ComboBox_Filial->setEnabled(m_novo);
    ComboBox_TipoDeInformacao->setEnabled(m_novo);
    // Navigation, Novo and Excluir act on the data set's current row, which is not the one on
    // screen while a new row is being entered, so they are off until it is saved or cancelled.
    for (QToolButton *b : {ToolButton_Primeiro, ToolButton_Anterior, ToolButton_Proximo, ToolButton_Ultimo, ToolButton_Novo, ToolButton_Excluir})
        b->setEnabled(!m_novo);
    ToolButton_Cancelar->setEnabled(m_novo);
}

// Nothing is inserted in the data set: the new row exists only in the fields and in `m_novo` until
// `Confirmar` sends it. This is also what lets `Cancelar` drop it by just showing the current row
// again.
void TForm_ConfiguraEmail::Novo()
{
    m_novo = true;
    // Suggests the configured branch. If it is not in the list `findText` gives -1 and the combo
    // is left without a choice, as the kind is on the next line, so the user has to pick.
    ComboBox_Filial->setCurrentIndex(ComboBox_Filial->findText(shell::Config().Filial.trimmed()));
    ComboBox_TipoDeInformacao->setCurrentIndex(-1);
    for (QLineEdit *e : {Edit_Assunto, Edit_EmailDeEnvio, Edit_Nome, Edit_ServidorSmtp, Edit_ServidorPop3, Edit_Porta, Edit_Usuario, Edit_Senha,
                         Edit_ResponderPara, Edit_HoraDeExecucao})
        e->clear();
    ComboBox_ConfirmacaoDeEnvio->setCurrentIndex(1);
    DateEdit_DataDeExecucao->setDate(QDate::currentDate());
    habilita();
    ComboBox_Filial->setFocus();
}

// Runs when the user picks a kind and looks for an account with the same branch and kind. It only
// warns: the choice stays as it is and `Confirmar` is not blocked. For an existing row there is
// nothing to check, since its key can't be changed.
void TForm_ConfiguraEmail::SaiDoTipo()
{
    if (!m_novo)
        return;
    const data::DataPacket r = registers::consulta(
        m_comercial, QStringLiteral("Select Filial from TipoDeInformacao where Filial=:Filial and TipoDeInformacao=:TipoDeInformacao"),
        {parInf("Filial", ComboBox_Filial->currentText().trimmed()), parInf("TipoDeInformacao", ComboBox_TipoDeInformacao->currentText().trimmed())});
    if (!r.rows.isEmpty())
        ui::showMessage(li("Já existe cadastro desta filial para esta informação..."));
}

// Sends the whole account in one remote call and returns true once the server has accepted it. On
// a remote error the message is shown and the fields keep what was typed, with `m_novo` unchanged,
// so the user can correct it and confirm again.
bool TForm_ConfiguraEmail::Confirmar()
{
    const QString filial = ComboBox_Filial->currentText().trimmed(), tipo = ComboBox_TipoDeInformacao->currentText().trimmed();
    // Only the bare ":" of the empty mask becomes an empty string. Any digits typed are sent as
    // they stand, so a half-filled "08:" goes out in that form.
    const QString hora = Edit_HoraDeExecucao->text().trimmed() == QLatin1String(":") ? QString() : Edit_HoraDeExecucao->text().trimmed();
    try {
        // The arguments are matched by position, so their order is part of the agreement with the
        // server and a new one can't be slipped in between. The password is the one typed text not
        // trimmed, because spaces may belong to it. An empty port is sent as 0, and the last
        // argument says whether the row is new.
        m_comercial->appServer().call(
            QStringLiteral("GravarContaDeEmailDeEnvio"),
            {filial, tipo, Edit_EmailDeEnvio->text().trimmed(), Edit_Nome->text().trimmed(), Edit_ServidorSmtp->text().trimmed(),
             Edit_ServidorPop3->text().trimmed(), Edit_Porta->text().toInt(), Edit_Usuario->text().trimmed(), Edit_Senha->text(),
             Edit_Assunto->text().trimmed(), QStringLiteral("NAO"), ComboBox_ConfirmacaoDeEnvio->currentText(), Edit_ResponderPara->text().trimmed(),
             QDateTime(DateEdit_DataDeExecucao->date(), QTime(0, 0)), hora, m_novo ? QStringLiteral("SIM") : QStringLiteral("NAO")});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // `mostraLinha` clears the password too, but `abre` returns before reaching it if the reload
    // fails. Clearing it here removes the typed password from the field in that case as well.
    Edit_Senha->clear();
    abre(filial, tipo);
    return true;
}

void TForm_ConfiguraEmail::Cancelar()
{
    m_novo = false;
    mostraLinha();
}

void TForm_ConfiguraEmail::Excluir()
{
    data::ClientDataSet &ds = *ClientDataSet_TipoDeInformacao;
    // The question comes last, so it is asked only when there is a row to delete. `m_novo` is
    // tested because the data set still stands on an existing row while a new one is being typed,
    // and that row would be the one deleted.
    if (m_novo || !ds.active() || ds.isEmpty() || !ui::askYesNo(li("Excluir o registro?")))
        return;
    try {
        // The key is taken from the data set's row and not from the combos, so it is the stored
        // record that is named to the server.
        m_comercial->appServer().call(QStringLiteral("ExcluirContaDeEmailDeEnvio"), {textoDoCampo(&ds, "Filial"), textoDoCampo(&ds, "TipoDeInformacao")});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    abre();
}

// --- the two e-mail reports ---

TForm_ClienteInformadoPorEmail::TForm_ClienteInformadoPorEmail(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(sqlInf::TelaClienteInformadoPorEmail), li("Relatório de Clientes Informado por E-Mail"),
                      shell::BarraDoRelatorio::doTopo(li("Imprimir"), true), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    QFormLayout *f = criterios();
    DateTimePicker_DataDeEnvio = novaData("DateTimePicker_DataDeEnvio");
    f->addRow(li("Data de Envio"), DateTimePicker_DataDeEnvio);
    ComboBox_TipoDeInformacao = new QComboBox(this);
    ComboBox_TipoDeInformacao->setObjectName(QStringLiteral("ComboBox_TipoDeInformacao"));
    ComboBox_TipoDeInformacao->addItems({li("EMBARQUE"), li("DESEMBARQUE")});
    f->addRow(li("Tipo de Informação"), ComboBox_TipoDeInformacao);
    ComboBox_TipoDeRelatorio = new QComboBox(this);
    ComboBox_TipoDeRelatorio->setObjectName(QStringLiteral("ComboBox_TipoDeRelatorio"));
    ComboBox_TipoDeRelatorio->addItems({li("SINTETICO"), li("ANALITICO")});
    f->addRow(li("Tipo de Relatório"), ComboBox_TipoDeRelatorio);
}

std::optional<print::PageDocument> TForm_ClienteInformadoPorEmail::MontaRelatorio()
{
    if (ComboBox_TipoDeRelatorio->currentText() == QLatin1String("ANALITICO")) {
        ui::showMessage(li("Desculpe o Transtorno...Este Relatório ainda esta sendo Desenvolvido"));
        return std::nullopt;
    }
    const QDate dia = DateTimePicker_DataDeEnvio->date();
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The chosen day is bound as two midnights: for 10 March, 10 March 00:00 and 11 March 00:00.
    // This takes in every time of the day without building a "last second" value.
    const QList<data::Param> params{parInf("P0", QStringLiteral("E-MAIL")), parInf("P1", ComboBox_TipoDeInformacao->currentText()),
                                    parInf("P2", QStringLiteral("SIM")),
                                    parInf("Dia", QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime),
                                    parInf("DiaSeguinte", QDateTime(dia.addDays(1), QTime(0, 0)), data::FieldType::DateTime)};
    if (!abre(&ds, QLatin1String(sqlInf::ClientesInformados), params, li("Aguarde...Pesquisando Emails...")))
        return std::nullopt;
    if (ds.isEmpty()) {
        semResultado(li("Não há Registros para os Dados Informado..."));
        return std::nullopt;
    }
    // The last member of the struct is the right-hand column, and its meaning depends on the
    // report: here the date and time of sending, in the registered-clients report the kind of
    // information.
    QList<ContatoDoRelatorio> linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ContatoDoRelatorio{textoDoCampo(&ds, "Cnpj"), textoDoCampo(&ds, "RazaoSocial"), textoDoCampo(&ds, "Contato"),
                                     quandoInf(ds, "DataHoraDeEnvio").toString(QStringLiteral("dd/MM/yyyy hh:mm"))};
    return paginasDosContatosPorEmail(linhas, true, ComboBox_TipoDeInformacao->currentText(), dia, QDate::currentDate());
}

TForm_ClienteCadastradosParaEmail::TForm_ClienteCadastradosParaEmail(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(sqlInf::TelaClienteCadastradosParaEmail),
                      li("Relatório de Clientes Cadastrados para Receber Informação por E-Mail"),
                      shell::BarraDoRelatorio::doTopo(li("Imprimir"), true), parent),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    QFormLayout *f = criterios();
    ComboBox_TipoDeInformacao = new QComboBox(this);
    ComboBox_TipoDeInformacao->setObjectName(QStringLiteral("ComboBox_TipoDeInformacao"));
    ComboBox_TipoDeInformacao->addItems({li("TODAS"), li("EMBARQUE"), li("DESEMBARQUE"), li("OCORRENCIA")});
    f->addRow(li("Tipo de Informação"), ComboBox_TipoDeInformacao);
    ComboBox_Ordem = new QComboBox(this);
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    ComboBox_Ordem->addItems({li("CNPJ"), li("RAZÃO SOCIAL")});
    f->addRow(li("Ordem de Saída"), ComboBox_Ordem);
}

std::optional<print::PageDocument> TForm_ClienteCadastradosParaEmail::MontaRelatorio()
{
    QString q = QLatin1String(sqlInf::ClientesCadastrados);
    QList<data::Param> params;
    // Index 0 is TODAS, which adds neither the condition nor its parameter. The text and `params`
    // change together, so the statement has no unbound name. The fragments carry no leading space,
    // so the base statement has to end in white space, and the condition ends in a space for the
    // `order by` that follows.
    if (ComboBox_TipoDeInformacao->currentIndex() > 0) {
        q += QStringLiteral("where CCS.Sistema=:Sistema ");
        params << parInf("Sistema", ComboBox_TipoDeInformacao->currentText());
    }
    // the contact last, so both engines list a client's addresses alike
    q += ComboBox_Ordem->currentIndex() == 0 ? QStringLiteral("order by CCS.Cnpj, CCS.Sistema, CCS.Contato")
                                             : QStringLiteral("order by C.RazaoSocial, CCS.Cnpj, CCS.Sistema, CCS.Contato");
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!abre(&ds, q, params, li("Aguarde...Pesquisando Emails!")))
        return std::nullopt;
    if (ds.isEmpty()) {
        semResultado(li("Não há Registros para os Dados Informado..."));
        return std::nullopt;
    }
    QList<ContatoDoRelatorio> linhas;
    for (ds.first(); !ds.eof(); ds.next())
        linhas << ContatoDoRelatorio{textoDoCampo(&ds, "Cnpj"), textoDoCampo(&ds, "RazaoSocial"), textoDoCampo(&ds, "Contato"), textoDoCampo(&ds, "Sistema")};
    return paginasDosContatosPorEmail(linhas, false, {}, {}, QDate::currentDate());
}

// --- "Correspondencia de Embarque" ---

TForm_CorrespEmbarqueNovo::TForm_CorrespEmbarqueNovo(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(sqlInf::TelaCorrespEmbarqueNovo), li("Correspondencia de Embarque"), parent, {}),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    QFormLayout *f = criterios();
    DateTimePicker_Inicial = novaData("DateTimePicker_Inicial");
    f->addRow(li("Inicial"), DateTimePicker_Inicial);
    DateTimePicker_Final = novaData("DateTimePicker_Final");
    f->addRow(li("Final"), DateTimePicker_Final);
    CheckBox_Cliente = new QCheckBox(li("Cliente"), this);
    CheckBox_Cliente->setObjectName(QStringLiteral("CheckBox_Cliente"));
    f->addRow(QString(), CheckBox_Cliente);
    CheckBox_TodosDoPeriodo = new QCheckBox(li("Todos do Periodo"), this);
    CheckBox_TodosDoPeriodo->setObjectName(QStringLiteral("CheckBox_TodosDoPeriodo"));
    CheckBox_TodosDoPeriodo->setChecked(true);
    f->addRow(QString(), CheckBox_TodosDoPeriodo);
    MaskEdit_Cnpj = new ui::MaskEdit(this);
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    f->addRow(QStringLiteral("CNPJ"), MaskEdit_Cnpj);
    auto *partes = new QWidget(this);
    auto *l = new QHBoxLayout(partes);
    l->setContentsMargins(0, 0, 0, 0);
    // The three buttons share the parent `partes`, and Qt makes radio buttons with the same parent
    // exclusive. One starts checked, so exactly one is always selected and `Cartas` can decide by
    // testing the first two.
    RadioButton_Remetente = new QRadioButton(li("Remetente"), partes);
    RadioButton_Remetente->setObjectName(QStringLiteral("RadioButton_Remetente"));
    RadioButton_Remetente->setChecked(true);
    RadioButton_Destinatario = new QRadioButton(li("Destinatario"), partes);
    RadioButton_Destinatario->setObjectName(QStringLiteral("RadioButton_Destinatario"));
    RadioButton_Ambos = new QRadioButton(li("Ambos"), partes);
    RadioButton_Ambos->setObjectName(QStringLiteral("RadioButton_Ambos"));
    for (QRadioButton *r : {RadioButton_Remetente, RadioButton_Destinatario, RadioButton_Ambos})
        l->addWidget(r);
    f->addRow(QString(), partes);
    connect(CheckBox_Cliente, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!marcado)
            CheckBox_TodosDoPeriodo->setChecked(true);
        mostraOpcoes();
    });
    connect(CheckBox_TodosDoPeriodo, &QCheckBox::toggled, this, [this] { mostraOpcoes(); });
    // room for every option from the start: the ones the check boxes show would squeeze the others
    setMinimumSize(sizeHint());
    mostraOpcoes();
}

void TForm_CorrespEmbarqueNovo::mostraOpcoes()
{
    const bool cliente = CheckBox_Cliente->isChecked(), porCnpj = cliente && !CheckBox_TodosDoPeriodo->isChecked();
    CheckBox_TodosDoPeriodo->setVisible(cliente && CheckBox_TodosDoPeriodo->isChecked());
    MaskEdit_Cnpj->setVisible(porCnpj);
    // The form layout keeps the field's label as a separate widget, so it has to be hidden along
    // with the field or the word CNPJ would stand alone.
    if (QWidget *rotulo = criterios()->labelForField(MaskEdit_Cnpj))
        rotulo->setVisible(porCnpj);
    for (QRadioButton *r : {RadioButton_Remetente, RadioButton_Destinatario, RadioButton_Ambos})
        r->setVisible(cliente);
}

// Builds the letters for the chosen period without showing them. An empty list means the query did
// not open or found nothing. Otherwise there is one document for Remetente or Destinatario and two
// for Ambos, both from the same rows.
QList<print::PageDocument> TForm_CorrespEmbarqueNovo::Cartas()
{
    QString q = QLatin1String(sqlInf::CorrespondenciaDeEmbarque);
    QList<data::Param> params{parInf("Inicial", QDateTime(DateTimePicker_Inicial->date(), QTime(0, 0)), data::FieldType::DateTime),
                              // the last day whole
                              parInf("Final", QDateTime(DateTimePicker_Final->date().addDays(1), QTime(0, 0)), data::FieldType::DateTime)};
    if (CheckBox_Cliente->isChecked() && !CheckBox_TodosDoPeriodo->isChecked()) {
        params << parInf("Cnpj", MaskEdit_Cnpj->text().trimmed());
        q += RadioButton_Remetente->isChecked()      ? QStringLiteral(" and Rem.Cnpj=:Cnpj")
             : RadioButton_Destinatario->isChecked() ? QStringLiteral(" and Dest.Cnpj=:Cnpj")
                                                     : QStringLiteral(" and (Rem.Cnpj=:Cnpj or Dest.Cnpj=:Cnpj)");
    }
    // each sender's rows together, so each letter is whole and both engines print alike
    q += QLatin1String(sqlInf::AgrupamentoDaCorrespondencia) + QStringLiteral(" Order by Rem.RazaoSocial, Cnh.CnpjRemetente, Cnh.Conhecimento, Nf.NotaFiscal");
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!abre(&ds, q, params, li("Aguarde, Pesquisando Registros")))
        return {};
    if (ds.isEmpty()) {
        semResultado(li("Não há Dados a serem exibidos"));
        return {};
    }
    QList<EmbarqueDaCarta> linhas;
    for (ds.first(); !ds.eof(); ds.next()) {
        EmbarqueDaCarta e;
        e.empresa = textoDoCampo(&ds, "E");
        e.fone = textoDoCampo(&ds, "Fone");
        e.conhecimento = textoDoCampo(&ds, "Conhecimento");
        e.origem = textoDoCampo(&ds, "Ori");
        e.destino = textoDoCampo(&ds, "Des");
        e.remetente = textoDoCampo(&ds, "Remetente");
        e.destinatario = textoDoCampo(&ds, "Destinatario");
        e.notaFiscal = textoDoCampo(&ds, "NotaFiscal");
        // The number is read as a double and any fraction is dropped: 3.9 would print as 3.
        e.volumes = int(numeroInf(ds, "Volumes"));
        e.peso = numeroInf(ds, "Peso");
        e.valorDaNota = numeroInf(ds, "ValorDaNota");
        e.frete = numeroInf(ds, "FreteTotal");
        e.saida = quandoInf(ds, "DataHoraSaida");
        e.previsao = quandoInf(ds, "PrevisaoDeEntrega");
        linhas << e;
    }
    const QString inicial = DateTimePicker_Inicial->text(), final = DateTimePicker_Final->text();
    QList<print::PageDocument> cartas;
    // Two separate tests rather than an if/else, so that Ambos passes both. Remetente passes only
    // the first and Destinatario only the second; with Ambos the sender's letters come first in
    // the list.
    if (!RadioButton_Destinatario->isChecked())
        cartas << cartasDeEmbarque(linhas, false, inicial, final);
    if (!RadioButton_Remetente->isChecked())
        cartas << cartasDeEmbarque(linhas, true, inicial, final);
    return cartas;
}

// Opens one preview for each document, so Ambos gives two. An empty list opens none.
void TForm_CorrespEmbarqueNovo::Imprimir()
{
    for (const print::PageDocument &c : Cartas())
        print::previewPages(c);
}

} // namespace cv::sales
