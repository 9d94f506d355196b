/*
 * Loads one bill, lets the user choose another freight payer and sends the change to the server.
 * Carrega turns the entries into parameters for le, which stores the bill's key only after
 * RecusaDoPagador has accepted it. EscolheCliente then stores the new payer together with any
 * invoice found for that bill, and Confirmar needs both the bill and the payer. The bill comes
 * first: each load clears a payer chosen earlier. A filled m_filial is what marks a bill as
 * loaded.
 */
#include "billing/registers/ResponsavelPeloFrete.h"

#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteBasico.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::billing {

using data::Param;
using registers::t;

namespace {

// le puts PorNumero or PorControle in place of %1. The joins are inner, so a bill comes back only
// when its sender, recipient and payer all have a CLIENTE row.
const char *const SqlDoConhecimento =
    "Select Cnh.FilialLancamento, Cnh.Controle, Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Res.RazaoSocial as "
    "Responsavel From CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des, CLIENTE Res where (%1 and (Cnh.CnpjRemetente=Rem.Cnpj and "
    "Cnh.CnpjDestinatario=Des.Cnpj and Cnh.CnpjResponsavelPeloFrete=Res.Cnpj))";
// Searches by the branch of origin, while PorControle uses the branch of entry; the two need not
// be the same for one bill.
const char *const PorNumero = "(Cnh.FilialOrigem=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2)";
// The same pair of columns identifies the bill in the queue and invoice queries, and Confirmar
// uses it to read the bill again.
const char *const PorControle = "(Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1)";
// "invoiced" is an invoice's link, as the server's gate reads it: a cancelled invoice's link no
// longer holds the bill
const char *const SqlDaFila =
    "Select CAF.CodigoDeBloqueio, CRC.Empresa,CRC.Fatura,CRC.SerieDaFatura, FB.Descricao from CONHECIMENTO C left join "
    "CONHECIMENTOAFATURAR CAF on (CAF.FilialLancamento=C.FilialLancamento and CAF.Controle=C.Controle) left join "
    "CONTARECEBERCONHECIMENTO CRC on (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle and "
    "COALESCE(CRC.Situacao, 'FATURADO')='FATURADO') left join FATURAMENTOBLOQUEIO FB on (CAF.CodigoDeBloqueio=FB.CodigoDeBloqueio) where "
    "C.FilialLancamento=:P0 and C.Controle=:P1";
// The column order matters: EscolheCliente takes the CNPJ from position 0 and the name from
// position 1.
const char *const SqlDoCliente = "Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:Cnpj";
const char *const SqlDaFatura =
    "Select * From CONTARECEBERCONHECIMENTO where FilialLancamento=:P0 and Controle=:P1 and COALESCE(Situacao, 'FATURADO')='FATURADO'";


// Trims the field text, so padding reaches neither the labels nor the key sent in later queries.
QString texto(data::ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }

} // namespace

// Only a bill in the queue with code 001 gives an empty answer. Code 010 described as FRETE
// CORTESIA gives a message ending in "010-FRETE CORTESIA"; a null code with company 01, invoice
// 00000099 and series A gives one ending in "01/00000099/A".
QString RecusaDoPagador(const QVariant &codigoDeBloqueio, const QString &descricao, const QString &empresa, const QString &fatura,
                        const QString &serie)
{
    const QString codigo = codigoDeBloqueio.toString().trimmed();
    // Null has to be tested before the comparison with 001: as text it is empty, so it would
    // otherwise be reported as a block code with nothing in it.
    if (codigoDeBloqueio.isNull())
        return QString::fromUtf8("Responsável pelo Frete não pode ser Alterado...\rEste Conhecimento já foi Faturado - Fatura No ") +
               empresa + u'/' + fatura + u'/' + serie;
    if (codigo != QLatin1String("001"))
        return QString::fromUtf8("Responsável pelo Frete não pode ser Alterado...\rEste Conhecimento esta na seguinte Situação ") + codigo +
               u'-' + descricao;
    return {};
}

// Creates the widgets by hand and connects them last, since the connections need the member
// pointers already set. The screen registry passes no connection, so m_faturamento takes whatever
// faturamento() returns for null.
TForm_ResponsavelPeloFrete::TForm_ResponsavelPeloFrete(remote::ConnectionBroker *conexao, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento(conexao))
{
    setObjectName(QStringLiteral("Form_ResponsavelPeloFrete"));
    setWindowTitle(t("Substituir Responsável pelo Pagamento do Frete"));
    // Closing destroys the screen, so a plain pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Cnh = registers::novoDataSet(this, "ClientDataSet_Cnh", m_faturamento, geral);
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_faturamento, geral);

    // Adding the field to the panel's layout makes the panel its parent, which is why hiding the
    // panel also hides its fields.
    auto edit = [this](QHBoxLayout *h, const char *nome, const QString &rotulo) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        h->addWidget(new QLabel(rotulo, this));
        h->addWidget(e);
        return e;
    };
    auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    auto rotulo = [this](const char *nome) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(380);
        return l;
    };

    auto *v = new QVBoxLayout(this);
    auto *acesso = new QGroupBox(QStringLiteral("Acessar por"), this);
    auto *ha = new QHBoxLayout(acesso);
    RadioButton_Conhecimento = new QRadioButton(QStringLiteral("CONHECIMENTO"), acesso);
    RadioButton_Conhecimento->setObjectName(QStringLiteral("RadioButton_Conhecimento"));
    RadioButton_Controle = new QRadioButton(QStringLiteral("CONTROLE"), acesso);
    RadioButton_Controle->setObjectName(QStringLiteral("RadioButton_Controle"));
    RadioButton_Conhecimento->setChecked(true);
    ha->addWidget(RadioButton_Conhecimento);
    ha->addWidget(RadioButton_Controle);
    v->addWidget(acesso);

    Panel_Conhecimento = new QWidget(this);
    Panel_Conhecimento->setObjectName(QStringLiteral("Panel_Conhecimento"));
    auto *hn = new QHBoxLayout(Panel_Conhecimento);
    Edit_Filial = edit(hn, "Edit_Filial", QStringLiteral("Filial"));
    Edit_Serie = edit(hn, "Edit_Serie", t("Série"));
    Edit_Conhecimento = edit(hn, "Edit_Conhecimento", QStringLiteral("Conhecimento"));
    Button_OkConhecimento = botao("Button_OkConhecimento", QStringLiteral("OK"));
    hn->addWidget(Button_OkConhecimento);
    Panel_Controle = new QWidget(this);
    Panel_Controle->setObjectName(QStringLiteral("Panel_Controle"));
    auto *hc = new QHBoxLayout(Panel_Controle);
    Edit_FilialControle = edit(hc, "Edit_FilialControle", QStringLiteral("Filial Controle"));
    Edit_Controle = edit(hc, "Edit_Controle", QStringLiteral("Controle"));
    Button_OkControle = botao("Button_OkControle", QStringLiteral("OK"));
    hc->addWidget(Button_OkControle);
    // Hidden by hand because the radio button was checked before its signal was connected, so
    // acessa has not run yet.
    Panel_Controle->hide();
    v->addWidget(Panel_Conhecimento);
    v->addWidget(Panel_Controle);
    // Starting values for both ways of access. descarrega leaves the entry fields alone, so they
    // stay filled from one bill to the next.
    Edit_Filial->setText(shell::Config().Filial);
    Edit_FilialControle->setText(shell::Config().Filial);
    Edit_Serie->setText(QStringLiteral("UNI"));

    auto *partes = new QGroupBox(this);
    auto *vp = new QVBoxLayout(partes);
    Label_Remetente = rotulo("Label_Remetente");
    Label_Destinatario = rotulo("Label_Destinatario");
    Label_Responsavel = rotulo("Label_Responsavel");
    for (auto [nome, l] : {std::pair{QStringLiteral("Remetente"), Label_Remetente}, std::pair{QStringLiteral("Destinatario"), Label_Destinatario},
                           std::pair{QStringLiteral("Responsavel"), Label_Responsavel}}) {
        vp->addWidget(new QLabel(nome, partes));
        vp->addWidget(l);
    }
    v->addWidget(partes);
    auto *hp = new QHBoxLayout;
    Button_Cliente = botao("Button_Cliente", QStringLiteral("Cliente"));
    Label_NovoResponsavel = rotulo("Label_NovoResponsavel");
    auto *vn = new QVBoxLayout;
    vn->addWidget(new QLabel(t("Novo Responsável pelo pagamento do frete"), this));
    vn->addWidget(Label_NovoResponsavel);
    hp->addWidget(Button_Cliente);
    hp->addLayout(vn, 1);
    v->addLayout(hp);
    auto *hb = new QHBoxLayout;
    Button_Confirmar = botao("Button_Confirmar", QStringLiteral("Confirmar"));
    Button_Fechar = botao("Button_Fechar", QStringLiteral("&Fechar"));
    hb->addStretch(1);
    hb->addWidget(Button_Confirmar);
    hb->addWidget(Button_Fechar);
    v->addLayout(hb);

    // Changing the way of access also drops the loaded bill, so Confirmar cannot act on a bill
    // found through the panel that is now hidden.
    auto acessa = [this] {
        Panel_Conhecimento->setVisible(RadioButton_Conhecimento->isChecked());
        Panel_Controle->setVisible(RadioButton_Controle->isChecked());
        descarrega();
    };
    // One connection is enough: the two buttons share a parent and exclude each other, so choosing
    // either one toggles this one.
    connect(RadioButton_Conhecimento, &QRadioButton::toggled, this, acessa);
    connect(Button_OkConhecimento, &QPushButton::clicked, this, [this] { Carrega(false); });
    connect(Button_OkControle, &QPushButton::clicked, this, [this] { Carrega(true); });
    connect(Button_Cliente, &QPushButton::clicked, this, &TForm_ResponsavelPeloFrete::EscolheCliente);
    connect(Button_Confirmar, &QPushButton::clicked, this, &TForm_ResponsavelPeloFrete::Confirmar);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Shows the number in its padded form once editing ends, for example 7701 as 00007701. Carrega
    // pads again, because text set from code does not emit editingFinished.
    connect(Edit_Conhecimento, &QLineEdit::editingFinished, this, [this] { Edit_Conhecimento->setText(ComZeros(Edit_Conhecimento->text(), 8)); });
    connect(Edit_Controle, &QLineEdit::editingFinished, this, [this] { Edit_Controle->setText(ComZeros(Edit_Controle->text(), 12)); });
}

// Forgets the chosen payer and the invoice read along with it, but keeps the loaded bill.
// EscolheCliente uses it to start a new choice.
void TForm_ResponsavelPeloFrete::descarregaPagador()
{
    m_novoCnpj.clear();
    m_novaRazao.clear();
    m_fatura.clear();
    m_serieDaFatura.clear();
    Label_NovoResponsavel->clear();
}

// Emptying m_filial makes carregado() false, which stops Confirmar until another bill is accepted.
void TForm_ResponsavelPeloFrete::descarrega()
{
    descarregaPagador();
    m_filial.clear();
    m_controle.clear();
    Label_Remetente->clear();
    Label_Destinatario->clear();
    Label_Responsavel->clear();
}

void TForm_ResponsavelPeloFrete::focaEntrada()
{
    if (RadioButton_Controle->isChecked())
        Edit_Controle->setFocus();
    else
        Edit_Conhecimento->setFocus();
}

// Parameter names follow the chosen condition: P0 and P1 are branch and control, or P0 to P2 are
// branch, series and number.
void TForm_ResponsavelPeloFrete::Carrega(bool porControle)
{
    data::Params p;
    if (porControle)
        p = {Param{QStringLiteral("P0"), Edit_FilialControle->text().trimmed()},
             Param{QStringLiteral("P1"), ComZeros(Edit_Controle->text(), 12).trimmed()}};
    else
        p = {Param{QStringLiteral("P0"), Edit_Filial->text().trimmed()}, Param{QStringLiteral("P1"), Edit_Serie->text().trimmed()},
             Param{QStringLiteral("P2"), ComZeros(Edit_Conhecimento->text(), 8).trimmed()}};
    le(porControle, p);
}

// Reads the bill, then its queue and invoice state, and fills the screen only if the payer may
// change. Called by Carrega with what the user typed and by Confirmar with the stored key.
void TForm_ResponsavelPeloFrete::le(bool porControle, const data::Params &p)
{
    // Clearing first means that a bill not found, a refusal or a failed read leaves nothing
    // loaded. It also empties m_filial and m_controle, so Confirmar has to hand its key over as
    // parameters.
    descarrega();
    try {
        ClientDataSet_Cnh->close();
        ClientDataSet_Cnh->setCommandText(QString::fromUtf8(SqlDoConhecimento).arg(QLatin1String(porControle ? PorControle : PorNumero)));
        for (const Param &x : p)
            ClientDataSet_Cnh->setParam(x.name, x.value);
        ClientDataSet_Cnh->open();
        if (ClientDataSet_Cnh->isEmpty()) {
            ui::showMessage(porControle ? t("Controle não Encontrado") : t("Conhecimento não Encontrado"));
            (porControle ? Edit_FilialControle : Edit_Filial)->setFocus();
            return;
        }
        // The key is taken from the row found, because a search by number does not supply it.
        const QString filial = texto(ClientDataSet_Cnh, "FilialLancamento"), controle = texto(ClientDataSet_Cnh, "Controle");
        const data::DataPacket fila = registers::consulta(ClientDataSet_Geral->remoteServer(), QString::fromUtf8(SqlDaFila),
                                                          {Param{QStringLiteral("P0"), filial}, Param{QStringLiteral("P1"), controle}});
        // With no row, value(0) returns an empty row instead of reading out of range.
        const data::Row r = fila.rows.value(0);
        // Columns are read by position in SqlDaFila's select list: 0 is the block code, 1 to 3 are
        // company, invoice and series, 4 is the description. Changing that list means changing
        // these indexes.
        const QString recusa = RecusaDoPagador(r.value(0), r.value(4).toString().trimmed(), r.value(1).toString().trimmed(),
                                               r.value(2).toString().trimmed(), r.value(3).toString().trimmed());
        if (!recusa.isEmpty()) {
            ui::showMessage(recusa);
            ClientDataSet_Cnh->close();
            focaEntrada();
            return;
        }
        // Set only after the refusal test, since from here on carregado() is true and the bill can
        // be confirmed.
        m_filial = filial;
        m_controle = controle;
        Label_Remetente->setText(texto(ClientDataSet_Cnh, "Remetente"));
        Label_Destinatario->setText(texto(ClientDataSet_Cnh, "Destinatario"));
        Label_Responsavel->setText(texto(ClientDataSet_Cnh, "Responsavel"));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Gets a CNPJ from the client look-up or, if that returns none, from the client register, then
// checks it against CLIENTE before keeping it. With a bill loaded it also looks for an invoice
// holding that bill, for Confirmar to test.
void TForm_ResponsavelPeloFrete::EscolheCliente()
{
    // The former choice goes first, so a cancelled look-up leaves no payer and Confirmar does
    // nothing.
    descarregaPagador();
    // A function set by the caller takes the place of the standard look-up; cadastraCliente below
    // works the same way.
    QString cnpj = (consultaCliente ? consultaCliente : shell::ConsultaClienteBasica)(QStringLiteral("FANTASIA"), QString(),
                                                                                      QStringLiteral("Consulta Cliente"))
                       .left(20);
    if (cnpj.trimmed().isEmpty()) {
        if (!ui::askYesNo(QStringLiteral("Incluir o Cliente agora ? ")))
            return;
        const std::function<QString(const QString &)> cadastra = cadastraCliente ? cadastraCliente : [](const QString &titulo) {
            return registers::CadastraClienteBasico(QString::fromUtf8("Inclusão"), QString(), QString(), titulo, true);
        };
        cnpj = cadastra(QString::fromUtf8("Inclusão")).left(20);
    }
    try {
        const data::DataPacket cli =
            registers::consulta(ClientDataSet_Geral->remoteServer(), QString::fromUtf8(SqlDoCliente), {Param{QStringLiteral("Cnpj"), cnpj.trimmed()}});
        // An empty CNPJ counts as not found whatever the query returned, which covers a
        // registration given up halfway.
        if (cnpj.trimmed().isEmpty() || cli.rows.isEmpty()) {
            ui::showMessage(t("Cliente não encontrado"));
            return;
        }
        // CNPJ and name both come from the table row, not from the text the look-up returned.
        m_novoCnpj = cli.rows.first().value(0).toString().trimmed();
        m_novaRazao = cli.rows.first().value(1).toString().trimmed();
        Label_NovoResponsavel->setText(m_novaRazao);
        // Without a bill there is no invoice to look for. The payer stays on screen, but loading a
        // bill will clear it.
        if (!carregado())
            return;
        // le decides by the queue row first, so a bill queued with 001 that also has an invoice
        // passes there; this query finds that invoice.
        const data::DataPacket fat = registers::consulta(ClientDataSet_Geral->remoteServer(), QString::fromUtf8(SqlDaFatura),
                                                         {Param{QStringLiteral("P0"), m_filial}, Param{QStringLiteral("P1"), m_controle}});
        if (!fat.rows.isEmpty()) {
            // The query selects every column, so positions are looked up by name.
            m_fatura = fat.rows.first().value(fat.indexOf(QStringLiteral("Fatura"))).toString().trimmed();
            m_serieDaFatura = fat.rows.first().value(fat.indexOf(QStringLiteral("SerieDaFatura"))).toString().trimmed();
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Does nothing without both a bill and a payer, and refuses a bill whose invoice was found when
// the payer was chosen. After a successful call the bill is read again, which also clears the
// chosen payer.
void TForm_ResponsavelPeloFrete::Confirmar()
{
    if (!carregado() || m_novoCnpj.isEmpty())
        return;
    if (!m_fatura.isEmpty()) {
        ui::showMessage(t("Este Conhecimento já esta faturado, é impossivel trocar o pagador do Frete\r\rFatura ") + m_fatura +
                        t("  Série da Fatura ") + m_serieDaFatura);
        return;
    }
    try {
        m_faturamento->appServer().call(QStringLiteral("AlteraResponsavelPeloFrete"),
                                        {m_filial, m_controle, m_novoCnpj, m_novaRazao, shell::Config().Login});
    } catch (const data::RemoteError &e) {
        // Returning here keeps the bill and the payer, so the user can confirm again after a
        // failed call.
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(t("Alteração feita com sucesso!"));
    // read again by its key: the screen now shows the new payer
    le(true, {Param{QStringLiteral("P0"), m_filial}, Param{QStringLiteral("P1"), m_controle}});
}

// Escape closes the screen, and with it destroys it. Other keys go first to the Ctrl+K helper, and
// to QWidget only if that does not take them.
void TForm_ResponsavelPeloFrete::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else if (!registers::capturaNoCtrlK(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
