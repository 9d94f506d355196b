/*
 * Runs two screens from one shared class: one gathers invoices into a new minuta, the other turns
 * an existing minuta into a transport bill. The grid's dataset is also the working list: invoices
 * are added to it and removed from it, and it is sent whole to the server. A second dataset serves
 * the short lookups. A change to the list must be followed by somaTotais, because the totals it
 * leaves in members are the ones sent. The screen's type selects labels, columns, the search and
 * the way of generating.
 */
#include "billoflading/Minutas.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/Instalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// The order of the columns matters: somaTotais reads Volumes, Peso and ValorDaNota by position, as
// 10, 11 and 12 counted from zero. A column put in before them would shift the totals. The left
// joins keep a bill whose client or invoice row is absent.
constexpr auto ColunasDaMinuta =
    "Select Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.DataDeCadastro, "
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, CNF.NotaFiscal, CNF.SerieDaNota, CNF.Volumes, CNF.Peso, "
    "CNF.ValorDaNota, CNF.OrdemDeCompraAlternativo, CNF.MinutaGerada, CNF.PedidoDeCompra From CONHECIMENTO Cnh "
    "left join CLIENTE Rem on (Cnh.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (Cnh.CnpjDestinatario=Des.Cnpj) "
    "left join ConhecimentoNotaFiscal CNF on (Cnh.FilialLancamento=CNF.FilialLancamento and Cnh.Controle=CNF.Controle) ";
// An invoice can be taken when it is not marked as used in a minuta and its bill is not itself of
// the series given, which pesquisaNota sets to MINUTA.
constexpr auto NotaLivre =
    "where CNF.FilialLancamento=:FilialLancamento and CNF.SerieDaNota=:SerieDaNota and CNF.NotaFiscal=:NotaFiscal and "
    "MinutaGerada=:MinutaGerada and Cnh.SerieDoConhecimento<>:SerieDoConhecimento";
// CtrcGerado must still be null, so a minuta that already carries a generated bill is not found by
// this search.
constexpr auto MinutaAberta =
    "where Cnh.FilialLancamento=:FilialLancamento and Cnh.SerieDoConhecimento=:SerieDoConhecimento and Cnh.Conhecimento=:Conhecimento "
    "and Cnh.CtrcGerado is Null";
// Gives one row for each invoice of the bill, which is why the minuta is loaded by key after being
// found by number.
constexpr auto NotasDaMinuta = "where Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle";
// No row meets this condition, so the dataset opens with its columns and no data.
constexpr auto Vazia = "where 1=0";
constexpr auto ObservacoesDaMinuta =
    "Select Observacao from ConhecimentoObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Linha";
constexpr auto DestinatarioPorLoja = "Select Cnpj,RazaoSocial from Cliente where NumeroDaLoja=:NumeroDaLoja";
constexpr auto CtrcDaMinutaNaTela = "Select DataDeCadastro, Conhecimento from Conhecimento where Minuta=:Minuta";

// A width of 0 sets no maximum and lets the layout stretch the field.
QLineEdit *editMinuta(const char *nome, int largura = 0, bool somenteLeitura = false)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    if (largura)
        e->setMaximumWidth(largura);
    e->setReadOnly(somenteLeitura);
    return e;
}

// Auto-default is off, so that inside a dialog Enter in a field does not press one of these
// buttons.
QPushButton *botaoMinuta(const char *nome, const char *texto, const char *dica = nullptr)
{
    auto *b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    if (dica)
        b->setToolTip(QString::fromUtf8(dica));
    return b;
}

QLabel *totalMinuta(const char *nome)
{
    auto *l = new QLabel(QStringLiteral("0"));
    l->setObjectName(QLatin1String(nome));
    l->setMinimumWidth(90);
    return l;
}

// IncrementaComZeros; empty when the text is no number.
QString comZerosMinuta(const QString &texto, int largura)
{
    // The increment is 0, so the number keeps its value and only its width is adjusted. A
    // conversion error becomes an empty string, which the callers test for.
    try {
        return shell::IncrementaComZeros(texto.trimmed(), 0, largura);
    } catch (const shell::ErroDeConversao &) {
        return {};
    }
}

data::Param parMinuta(const char *nome, const QString &valor) { return data::Param{QLatin1String(nome), valor}; }

// The list and the searches share one set of columns, which lets a row found by a search be
// appended to the list unchanged.
QString sqlTela(const char *condicao) { return QString::fromUtf8(ColunasDaMinuta) + QString::fromUtf8(condicao); }

} // namespace

// Builds both screens, with the type deciding what differs. A null broker falls back to the
// shell's shared operational connection, which the screen does not own.
TForm_TelaDeMinuta::TForm_TelaDeMinuta(Tipo tipo, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_tipo(tipo),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    const bool montagem = tipo == Tipo::Montagem;
    setObjectName(montagem ? QStringLiteral("Form_MotagemDeMinuta") : QStringLiteral("Form_MinutaCtrc"));
    setWindowTitle(montagem ? QStringLiteral("Montagem e Geração de Minutas") : QStringLiteral("Gerar Conhecimento apartir da Minuta"));
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Minuta = new data::ClientDataSet(this);
    ClientDataSet_Minuta->setObjectName(QStringLiteral("ClientDataSet_Minuta"));
    ClientDataSet_Geral = new data::ClientDataSet(this);
    ClientDataSet_Geral->setObjectName(QStringLiteral("ClientDataSet_Geral"));
    // Both datasets read through the same server and generic provider; only their statements
    // differ.
    for (data::ClientDataSet *d : {ClientDataSet_Minuta, ClientDataSet_Geral}) {
        d->setRemoteServer(m_operacional);
        d->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(montagem ? QStringLiteral("Nota Fiscal") : QStringLiteral("Minuta")));
    Edit_Numero = editMinuta("Edit_Numero", 110);
    topo->addWidget(Edit_Numero);
    BitBtn_Ok = botaoMinuta("BitBtn_Ok", "Ok", montagem ? "Pesquisa Nota Fiscal" : nullptr);
    topo->addWidget(BitBtn_Ok);
    topo->addSpacing(16);
    // One picker serves as the delivery date when assembling and as the emission date when
    // converting. chamaServidor sends it in the same argument either way, along with the type.
    topo->addWidget(new QLabel(montagem ? QStringLiteral("Entrega em") : QStringLiteral("Emissão em")));
    DateTimePicker_Data = new cv::ui::DateEdit(QDate::currentDate());
    DateTimePicker_Data->setObjectName(QStringLiteral("DateTimePicker_Data"));
    DateTimePicker_Data->setCalendarPopup(true);
    DateTimePicker_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    topo->addWidget(DateTimePicker_Data);
    topo->addStretch(1);
    raiz->addLayout(topo);

    Panel_Destinatario = new QFrame;
    Panel_Destinatario->setObjectName(QStringLiteral("Panel_Destinatario"));
    auto *dest = new QHBoxLayout(Panel_Destinatario);
    dest->setContentsMargins(0, 0, 0, 0);
    dest->addWidget(new QLabel(QStringLiteral("Dest da MInuta")));
    Edit_NumeroDaLoja = editMinuta("Edit_NumeroDaLoja", 110);
    dest->addWidget(Edit_NumeroDaLoja);
    BitBtn_PesquisarDestinatario = botaoMinuta("BitBtn_PesquisarDestinatario", "Pesquisar", "Pesquisa Destinatário da Minuta");
    dest->addWidget(BitBtn_PesquisarDestinatario);
    Edit_Destinatario = editMinuta("Edit_Destinatario", 0, true);
    dest->addWidget(Edit_Destinatario, 1);
    // Stays hidden until pesquisaNota has put an invoice in the list, since a recipient is chosen
    // only for a minuta under way.
    Panel_Destinatario->setVisible(false);
    raiz->addWidget(Panel_Destinatario);

    QList<data::DataSetModel::Column> colunas{{QStringLiteral("CnpjRemetente"), QStringLiteral("CNPJ"), 130, {}},
                                              {QStringLiteral("Destinatario"), QStringLiteral("Remetente"), 220, {}}};
    if (!montagem)
        colunas << data::DataSetModel::Column{QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 220, {}};
    colunas << data::DataSetModel::Column{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}}
            << data::DataSetModel::Column{QStringLiteral("SerieDaNota"), QStringLiteral("Série"), 50, {}}
            << data::DataSetModel::Column{QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}}
            << data::DataSetModel::Column{QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QStringLiteral("0.000")}
            << data::DataSetModel::Column{QStringLiteral("ValorDaNota"), QStringLiteral("Valor"), 90, QStringLiteral("#,##0.00")};
    if (montagem)
        colunas << data::DataSetModel::Column{QStringLiteral("OrdemDeCompraAlternativo"), QStringLiteral("Pedido"), 120, {}};
    DBGrid_Minuta = shell::CriaGradeConsulta(this, ClientDataSet_Minuta, colunas, QStringLiteral("DBGrid_Minuta"));
    raiz->addWidget(DBGrid_Minuta, 1);
    raiz->addWidget(new QLabel(QStringLiteral("Tecla <Del> Remove nota da Minuta")));

    auto *baixo = new QGridLayout;
    baixo->addWidget(new QLabel(QStringLiteral("Observações")), 0, 0);
    Edit_Obs1 = editMinuta("Edit_Obs1");
    Edit_Obs2 = editMinuta("Edit_Obs2");
    Edit_Obs3 = editMinuta("Edit_Obs3");
    baixo->addWidget(Edit_Obs1, 1, 0);
    baixo->addWidget(Edit_Obs2, 2, 0);
    baixo->addWidget(Edit_Obs3, 3, 0);
    baixo->addWidget(new QLabel(QStringLiteral("Totais")), 0, 1);
    Label_TotalVolumes = totalMinuta("Label_TotalVolumes");
    Label_TotalPeso = totalMinuta("Label_TotalPeso");
    Label_TotalValor = totalMinuta("Label_TotalValor");
    baixo->addWidget(Label_TotalVolumes, 1, 1);
    baixo->addWidget(Label_TotalPeso, 2, 1);
    baixo->addWidget(Label_TotalValor, 3, 1);
    baixo->setColumnStretch(0, 1);
    raiz->addLayout(baixo);

    auto *barra = new QHBoxLayout;
    BitBtn_Gerar = botaoMinuta("BitBtn_Gerar", montagem ? "Gerar a Minuta" : "Gerar Conhecimento de Transporte", "Gera a Minuta");
    BitBtn_Fechar = botaoMinuta("BitBtn_Fechar", "&Fechar");
    barra->addStretch(1);
    barra->addWidget(BitBtn_Gerar);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    resize(900, 560);

    // The signal comes on Enter and when the field loses the focus. The searches call the same
    // check again, so they do not depend on it having fired.
    connect(Edit_Numero, &QLineEdit::editingFinished, this, [this] { Edit_NumeroExit(); });
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_PesquisarDestinatario, &QPushButton::clicked, this, [this] { PesquisaDestinatario(); });
    connect(BitBtn_Gerar, &QPushButton::clicked, this, [this] { Gerar(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Gives the list its columns before the first search. This already queries the server while
    // the screen is being built.
    abreListaVazia();
}

// Puts the list back to its starting state: no rows, no minuta key and zero totals. Used at the
// start and after a minuta has been generated.
void TForm_TelaDeMinuta::abreListaVazia()
{
    shell::AbreConsulta(*ClientDataSet_Minuta, sqlTela(Vazia), {});
    m_controleDaMinuta.clear();
    somaTotais();
}

// Sums the whole list again instead of adjusting the old totals, so it can follow any kind of
// change. A closed dataset gives zeros.
void TForm_TelaDeMinuta::somaTotais()
{
    m_volumes = 0;
    m_peso = m_valor = 0;
    data::ClientDataSet &l = *ClientDataSet_Minuta;
    if (l.active())
        for (const data::Row &r : l.data().rows) {
            // These positions come from ColunasDaMinuta and must change together with it.
            m_volumes += r.value(10).toLongLong();
            m_peso += r.value(11).toDouble();
            m_valor += r.value(12).toDouble();
        }
    Label_TotalVolumes->setText(QString::number(m_volumes));
    Label_TotalPeso->setText(text::formatFloat(u"0.000", m_peso));
    Label_TotalValor->setText(text::formatFloat(u"#,##0.00", m_valor));
}

// An empty field is accepted, so the user can leave it without a message. Other text must be a
// number and is rewritten at a width of 8; a refused one returns the focus and answers false.
bool TForm_TelaDeMinuta::Edit_NumeroExit()
{
    if (Edit_Numero->text().trimmed().isEmpty())
        return true;
    const QString n = comZerosMinuta(Edit_Numero->text(), 8);
    if (n.isEmpty()) {
        ui::showMessage(QStringLiteral("Utilize apenas números para este campo!"));
        Edit_Numero->setFocus();
        return false;
    }
    Edit_Numero->setText(n);
    return true;
}

bool TForm_TelaDeMinuta::Pesquisar() { return m_tipo == Tipo::Montagem ? pesquisaNota() : pesquisaMinuta(); }

// Finds one free invoice of the configured branch and adds it to the list. It must have the same
// sender as the list and not be there already; on a refusal the list stays as it was.
bool TForm_TelaDeMinuta::pesquisaNota()
{
    if (!Edit_NumeroExit())
        return false;
    data::ClientDataSet &g = *ClientDataSet_Geral;
    if (!shell::AbreConsulta(g, sqlTela(NotaLivre),
                             {parMinuta("FilialLancamento", shell::Config().Filial.trimmed()), parMinuta("SerieDaNota", QStringLiteral("UNI")),
                              parMinuta("NotaFiscal", Edit_Numero->text().trimmed()), parMinuta("MinutaGerada", QStringLiteral("NAO")),
                              parMinuta("SerieDoConhecimento", QStringLiteral("MINUTA"))}))
        return false;
    // The result is copied out before the dataset is closed, because the checks below still read
    // its rows.
    const data::DataPacket achado = g.data();
    g.close();
    if (achado.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Nota Fiscal não Localizada!"));
        Edit_Numero->setFocus();
        return false;
    }
    // Only the first match is used, even when the search returns several rows.
    const data::Row &nova = achado.rows.first();
    data::DataPacket lista = ClientDataSet_Minuta->data();
    if (!lista.rows.isEmpty()) {
        // The positions are looked up in the list and used on the new row too, which works because
        // both have the same columns.
        const int cnpj = lista.indexOf(QStringLiteral("CnpjRemetente")), nota = lista.indexOf(QStringLiteral("NotaFiscal"));
        // Comparing with the first row is enough, since the rows after it passed this same test
        // when they were added.
        if (nova.value(cnpj).toString().trimmed() != lista.rows.first().value(cnpj).toString().trimmed()) {
            ui::showMessage(QStringLiteral("Esta Nota Fiscal não pertence ao mesmo Grupo desta Minuta!"));
            Edit_Numero->setFocus();
            return false;
        }
        // The number alone identifies a duplicate here: the sender was just compared, and the
        // search admits a single series.
        for (const data::Row &r : lista.rows)
            if (r.value(nota).toString().trimmed() == nova.value(nota).toString().trimmed()) {
                ui::showMessage(QStringLiteral("Esta Nota Fiscal já esta na Minuta!"));
                Edit_Numero->setFocus();
                return false;
            }
    }
    // The packet is a copy, so the row is added to it and the whole is put back with setData.
    // Taking the fields from the search gives the list its columns even if it had none.
    lista.fields = achado.fields;
    lista.rows << nova;
    ClientDataSet_Minuta->setData(std::move(lista));
    // Makes the new invoice the current row, so the grid follows it and Del would act on it.
    ClientDataSet_Minuta->last();
    somaTotais();
    Panel_Destinatario->setVisible(true);
    Edit_Numero->setFocus();
    return true;
}

// Works in two steps: the number finds the open minuta and its key, then the key loads its
// invoices and its observation lines.
bool TForm_TelaDeMinuta::pesquisaMinuta()
{
    if (!Edit_NumeroExit())
        return false;
    data::ClientDataSet &g = *ClientDataSet_Geral;
    if (!shell::AbreConsulta(g, sqlTela(MinutaAberta),
                             {parMinuta("FilialLancamento", shell::Config().Filial.trimmed()),
                              parMinuta("SerieDoConhecimento", QStringLiteral("MINUTA")), parMinuta("Conhecimento", Edit_Numero->text().trimmed())}))
        return false;
    if (g.isEmpty()) {
        g.close();
        // Whatever minuta was loaded before is dropped together with its key and totals, so that
        // generating cannot act on it under the new number.
        ClientDataSet_Minuta->close();
        m_controleDaMinuta.clear();
        somaTotais();
        ui::showMessage(QStringLiteral("Minuta não Localizada!"));
        Edit_Numero->setFocus();
        return false;
    }
    // The key is copied out now, because the same dataset is reused below for the observations.
    const QString filial = g.fieldByName(QStringLiteral("FilialLancamento"))->asString();
    m_controleDaMinuta = g.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    g.close();
    const QList<data::Param> chave{parMinuta("FilialLancamento", filial.trimmed()), parMinuta("Controle", m_controleDaMinuta)};
    if (!shell::AbreConsulta(*ClientDataSet_Minuta, sqlTela(NotasDaMinuta), chave) ||
        !shell::AbreConsulta(g, QString::fromUtf8(ObservacoesDaMinuta), chave))
        return false;
    QLineEdit *obs[] = {Edit_Obs1, Edit_Obs2, Edit_Obs3};
    g.first();
    // Missing lines blank their field, so nothing stays from a minuta shown earlier. With two
    // lines stored, the first two fields are filled and the third is emptied.
    for (QLineEdit *o : obs) {
        o->setText(g.eof() ? QString() : g.field(0)->asString().trimmed());
        if (!g.eof())
            g.next();
    }
    g.close();
    somaTotais();
    return true;
}

// Takes the current invoice out of the list on the screen only; nothing is sent to the server at
// this point.
void TForm_TelaDeMinuta::RemoveNota()
{
    data::ClientDataSet &l = *ClientDataSet_Minuta;
    if (!l.active() || l.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há nota para ser removida!"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma a Retirada desta nota da Minuta?")))
        return;
    data::DataPacket lista = l.data();
    // recNo counts from 1 and the rows from 0, so record 3 removes index 2. The range test covers
    // a dataset with no current record.
    const int atual = l.recNo() - 1;
    if (atual >= 0 && atual < lista.rows.size())
        lista.rows.removeAt(atual);
    l.setData(std::move(lista));
    somaTotais();
}

// Finds the recipient by store number, brought to a width of 10. Success fills m_cnpjDestinatario,
// which Gerar requires before it will create a minuta.
bool TForm_TelaDeMinuta::PesquisaDestinatario()
{
    const QString loja = comZerosMinuta(Edit_NumeroDaLoja->text(), 10);
    if (loja.isEmpty()) {
        ui::showMessage(QStringLiteral("Houve um Erro na atualização dos dados!"));
        Edit_Destinatario->clear();
        return false;
    }
    Edit_NumeroDaLoja->setText(loja);
    data::ClientDataSet &g = *ClientDataSet_Geral;
    if (!shell::AbreConsulta(g, QString::fromUtf8(DestinatarioPorLoja), {parMinuta("NumeroDaLoja", loja)}))
        return false;
    if (g.isEmpty()) {
        g.close();
        ui::showMessage(QStringLiteral("Destinatário não Localizado!"));
        Edit_NumeroDaLoja->setFocus();
        return false;
    }
    // The Cnpj is kept in a member because the screen shows only the name, while Gerar tests the
    // Cnpj and chamaServidor sends it.
    m_cnpjDestinatario = g.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
    Edit_Destinatario->setText(g.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed());
    g.close();
    return true;
}

// Sends the list, totals, date and observations in one call, and is true only when the server
// answers true. The last argument tells the two uses apart: UNI when assembling, MINUTA when
// converting.
bool TForm_TelaDeMinuta::chamaServidor(const QString &tipo)
{
    data::ClientDataSet &l = *ClientDataSet_Minuta;
    // Reads from the current row of the list, so the list must be open and hold a row; both
    // callers check that first.
    const auto campo = [&l](const char *n) { return l.fieldByName(QLatin1String(n))->asString().trimmed(); };
    // The by-reference argument is bound to a local copy, so a value written back does not alter
    // the recipient chosen on the screen.
    QString destinatario = m_cnpjDestinatario;
    try {
        const QVariant r = m_operacional->appServer().call(
            QStringLiteral("AtualizaCnhRegimeEspecial"),
            {campo("FilialLancamento"), campo("Controle"), QVariant::fromValue(l.data()), campo("CnpjDestinatario"),
             remote::Arg::ref(destinatario), qint64(m_volumes), m_peso, m_valor, DateTimePicker_Data->date(),
             Edit_Obs1->text().trimmed(), Edit_Obs2->text().trimmed(), Edit_Obs3->text().trimmed(), tipo});
        return r.toBool();
    } catch (const data::RemoteError &e) {
        // the server says why; the screen keeps everything so the user may try again
        ui::showMessage(e.message());
        return false;
    }
}

// Clears the typed fields and the recipient's Cnpj together, so the next minuta needs a new choice
// of recipient. The list, the totals and the date are not touched; the list and totals are left to
// the callers.
void TForm_TelaDeMinuta::limpa()
{
    for (QLineEdit *e : {Edit_NumeroDaLoja, Edit_Destinatario, Edit_Numero, Edit_Obs1, Edit_Obs2, Edit_Obs3})
        e->clear();
    m_cnpjDestinatario.clear();
}

void TForm_TelaDeMinuta::Gerar()
{
    if (m_tipo == Tipo::MinutaCtrc) {
        geraConhecimento();
        return;
    }
    // With no invoices there is nothing to generate, and the button does nothing.
    if (!ClientDataSet_Minuta->active() || ClientDataSet_Minuta->isEmpty())
        return;
    // The Cnpj is tested and not the name shown, so a client found by store number but registered
    // with a blank Cnpj is stopped here too.
    if (m_cnpjDestinatario.trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Você precisa primeiro escolher um destinatário para esta Minuta!\rOBS: O CNPJ esta em em branco, "
                                       "entre no cadasrto de clientes e altere."));
        Edit_NumeroDaLoja->setFocus();
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja gerar a minuta com estas notas para o Destinatário ") + Edit_Destinatario->text().trimmed() +
                      QStringLiteral("? ")))
        return;
    if (!chamaServidor(QStringLiteral("UNI")))
        return;
    ui::showMessage(QStringLiteral("Minuta Gerada com Sucesso!"));
    // The list is emptied only after the server has accepted it; a failure returns earlier with
    // the list and fields intact.
    abreListaVazia();
    limpa();
}

// Has two ways to go, chosen by the installation: the minuta itself is changed into a bill, or a
// new bill is made from it after checking that none exists yet.
void TForm_TelaDeMinuta::geraConhecimento()
{
    const QString numero = Edit_Numero->text().trimmed();
    if (numero.isEmpty()) {
        ui::showMessage(QStringLiteral("Digite o número da Minuta!"));
        Edit_Numero->setFocus();
        return;
    }
    data::ClientDataSet &l = *ClientDataSet_Minuta;
    if (instalacao::minutaViraConhecimento(shell::Config().NomeFantasia)) {
        if (m_controleDaMinuta.isEmpty() || !l.active() || l.isEmpty())
            return;   // the minuta is found with Ok first
        if (!ui::askYesNo(QStringLiteral("Deseja alterar este documento de MINUTA para CT-e?")))
            return;
        try {
            // This way uses the key of the minuta loaded by the search, not the number now in the
            // field, and does not send the list or the totals.
            m_operacional->appServer().call(QStringLiteral("ConverteMinutaEmConhecimento"),
                                            {l.fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(), m_controleDaMinuta});
        } catch (const std::exception &) {
            // Any failure gets this one text, and the minuta stays loaded for another try.
            ui::showMessage(QStringLiteral("Houve um problema au tentar alterar este documento!"));
            return;
        }
        ui::showMessage(QStringLiteral("Documento alterado com Sucesso..."));
        // The list stays closed here, so the somaTotais below sets the totals to zero.
        l.close();
        m_controleDaMinuta.clear();
        limpa();
        somaTotais();
        return;
    }
    data::ClientDataSet &g = *ClientDataSet_Geral;
    // Looks for a bill that already carries this minuta's number; finding one ends the operation
    // before the server is asked to generate.
    if (!shell::AbreConsulta(g, QString::fromUtf8(CtrcDaMinutaNaTela), {parMinuta("Minuta", numero)}))
        return;
    if (!g.isEmpty()) {
        const QString data = g.fieldByName(QStringLiteral("DataDeCadastro"))->asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        const QString cnh = g.fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed();
        g.close();
        // The length tells what the stored value is: 8 characters are reported as the number of a
        // printed bill, any other length as a control number of a bill not printed yet.
        if (cnh.size() == 8)
            ui::showMessage(QStringLiteral("Esta Minuta já foi transformada no Conhecimento nº ") + cnh + QStringLiteral(" em ") + data);
        else
            ui::showMessage(QStringLiteral("Esta Minuta já foi transformada em Conhecimento em ") + data +
                            QStringLiteral(" o número do controle é ") + cnh +
                            QStringLiteral("\rOBS: O Conhecimento ainda não foi impresso, por isso não foi mostrado o número do mesmo e sim o "
                                           "controle!"));
        return;
    }
    g.close();
    if (!l.active() || l.isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja gerar a minuta com estas notas para o Destinatário ") + Edit_Destinatario->text().trimmed() +
                      QStringLiteral("? ")))
        return;
    if (!chamaServidor(QStringLiteral("MINUTA")))
        return;
    ui::showMessage(QStringLiteral("Conhecimento gerado com Sucesso...O mesmo já esta pronto para ser impresso!"));
    // Reopening fetches the list again, so the totals summed below match what the dataset holds
    // after the generation.
    l.close();
    l.open();
    limpa();
    somaTotais();
}

// Handles the keys that the focused widget did not use itself.
void TForm_TelaDeMinuta::keyPressEvent(QKeyEvent *e)
{
    // Del removes an invoice only while the grid has the focus, so pressing it elsewhere does not
    // touch the list.
    if (e->key() == Qt::Key_Delete && DBGrid_Minuta->hasFocus()) {
        RemoveNota();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The modifier must be Ctrl alone; a combination such as Ctrl+Shift+K goes on to the base
    // class.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Adds only the fixed type, which gives the screen registry a class it can create without
// arguments; the same holds for TForm_MinutaCtrc.
TForm_MotagemDeMinuta::TForm_MotagemDeMinuta(remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_TelaDeMinuta(Tipo::Montagem, operacional, parent)
{
}

TForm_MinutaCtrc::TForm_MinutaCtrc(remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_TelaDeMinuta(Tipo::MinutaCtrc, operacional, parent)
{
}

// Must run before either screen is asked for by name. The factories pass no broker, so screens
// opened this way use the shared operational connection.
void registraTelasDeMinuta()
{
    ui::registerScreen(QStringLiteral("TForm_MotagemDeMinuta"), [] { return new TForm_MotagemDeMinuta; });
    ui::registerScreen(QStringLiteral("TForm_MinutaCtrc"), [] { return new TForm_MinutaCtrc; });
}

} // namespace cv::billoflading
