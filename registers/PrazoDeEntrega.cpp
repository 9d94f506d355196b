/*
 * Sets up the register of delivery deadlines on top of the general register screen. A
 * configuration supplies the query, the columns and the three typed fields, while client and
 * region are shown as labels and filled only by the region search. EscolheRegiao splits the text
 * returned by that search, writes four fields and updates the labels; moving to another row
 * updates them through the data set's callbacks. The connections are resolved once for the base
 * class and again for the members, which the search and the report use later.
 */
#include "registers/PrazoDeEntrega.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/BuscaDeRegioes.h"
#include "registers/Comum.h"
#include "registers/Regioes.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace cv::registers {

namespace {
// Gathers everything the base screen needs before it is built, which is why this is a free
// function and not a method: it runs while the object does not exist yet.
cv::ui::RegisterConfig configuracaoPrazoDeEntrega(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_PrazoDeEntrega");
    c.caption = QStringLiteral("Cadastro de Prazos de Entrega");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_PrazoDeEntrega"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_PrazoDeEntrega");
    // the two names come by join and are never written (the server writes PRAZODEENTREGA only)
    c.commandText = QStringLiteral("Select P.*, COALESCE(C.RazaoSocial,'GENERICO') RazaoSocial, N.NomeDaRegiao Regiao From PRAZODEENTREGA P "
                                   "left join CLIENTE C on (C.Cnpj=P.Cliente) "
                                   "left join REGIOESNOME N on (N.Cliente=P.Cliente and N.CodigoDaRegiao=P.CodigoDaRegiao)");
    c.captions.consulta = QStringLiteral("Pesquisa");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.captions.novo = QStringLiteral("Novo");
    c.captions.confirmar = QStringLiteral("Salvar");
    c.captions.cancelar = QStringLiteral("Cancelar");
    c.captions.deletar = QStringLiteral("Deletar");
    c.confirm = [](const QString &) { return true; };   // deleting asks nothing
    c.waitMessage = QStringLiteral("Aguarde! Buscando regiões");
    c.columns = {{QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 220, {}},
                 {QStringLiteral("Regiao"), QStringLiteral("Regiao"), 180, {}},
                 {QStringLiteral("UfOrigem"), QStringLiteral("Uf Origem"), 70, {}},
                 {QStringLiteral("CidadeOrigem"), QStringLiteral("Cidade Origem"), 200, {}},
                 {QStringLiteral("Prazo"), QStringLiteral("Prazo"), 60, {}}};
    // Only these three are typed. Client and region are absent because they have to change
    // together, which EscolheRegiao does.
    c.fields = {campo("CidadeOrigem", "Cidade Origem"), campo("UfOrigem", "Uf Origem"), campo("Prazo", "Prazo de Entrega")};
    return c;
}
} // namespace

// The connection is resolved anew for the base class because bases are initialised before members,
// so m_operacional has no value yet at that point.
TForm_PrazoDeEntrega::TForm_PrazoDeEntrega(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoPrazoDeEntrega(conexao(operacional, Servidor::Operacional)), parent),
      m_operacional(conexao(operacional, Servidor::Operacional)), m_licenca(conexao(licenca, Servidor::Licenca))
{
    ClientDataSet_PrazoDeEntrega = dataSet();
    // Kept as a replaceable function and called only at the click, so another search can be put in
    // its place after the screen is built.
    buscaDeRegiao = [this] { return BuscaDeRegiao(m_operacional); };
    Label_Cliente = new QLabel(editPage());
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    Label_Regiao = new QLabel(editPage());
    Label_Regiao->setObjectName(QStringLiteral("Label_Regiao"));
    auto *regiao = new QPushButton(QString::fromUtf8("Região..."), editPage());
    regiao->setObjectName(QStringLiteral("Button_Regiao"));
    // The rows are inserted at 0, 1 and 2, which puts client, region and the search button above
    // the typed fields. With a layout of another kind they are not placed in a form.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->insertRow(0, QStringLiteral("Cliente"), Label_Cliente);
        form->insertRow(1, QString::fromUtf8("Região"), Label_Regiao);
        form->insertRow(2, QString(), regiao);
    }
    connect(regiao, &QPushButton::clicked, this, &TForm_PrazoDeEntrega::EscolheRegiao);
    // Copies the joined names of the current row into the labels and blanks them when the set is
    // closed or empty, so that the names of an earlier row do not stay on screen. Both callbacks
    // below get a copy: one covers moves, the other the first row after opening.
    auto mostra = [this](data::ClientDataSet &ds) {
        const bool linha = ds.active() && !ds.isEmpty();
        Label_Cliente->setText(linha ? ds.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed() : QString());
        Label_Regiao->setText(linha ? ds.fieldByName(QStringLiteral("Regiao"))->asString().trimmed() : QString());
    };
    ClientDataSet_PrazoDeEntrega->afterScroll = mostra;
    ClientDataSet_PrazoDeEntrega->afterOpen = mostra;
    auto *imprimir = addToolButton(QStringLiteral("ToolButton_Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    connect(imprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
}

void TForm_PrazoDeEntrega::EscolheRegiao()
{
    data::ClientDataSet *ds = dataSet();
    // An empty set is accepted while it is being edited, because then a new record is being
    // entered and can take a region. Closed, or empty without an edit, there is no record to write
    // to.
    if (!ds->active() || (ds->isEmpty() && !ds->isEditing()))
        return;
    const QString escolha = buscaDeRegiao ? buscaDeRegiao() : QString();
    // A record that is only being viewed is put into edit mode first, as its fields are about to
    // be set. A record already being edited or inserted continues as it is.
    if (!ds->isEditing())
        ds->edit();
    QString cliente, codigo, nome, razao;
    // An empty choice skips this block and leaves all four texts empty, so the client and region
    // of the record are cleared.
    if (!escolha.isEmpty()) {
        // The choice is one text of fixed widths: 20 characters of client, 6 of region code, then
        // the name. "GENERICO" padded to 20, followed by "000012" and "Interior", gives client
        // GENERICO, code 000012 and name Interior. Only the client is trimmed.
        cliente = escolha.left(20).trimmed();
        codigo = escolha.mid(20, 6);
        nome = escolha.mid(26);
        razao = QStringLiteral("GENERICO");
        // GENERICO stands for no particular client and has no name to look up. Any other client is
        // searched in CLIENTE, and one that is not found there gets an empty name.
        if (cliente != u"GENERICO") {
            try {
                const data::DataPacket p = consulta(m_operacional, QStringLiteral("Select RazaoSocial From CLIENTE Where Cnpj = :P0"),
                                                    {data::Param{QStringLiteral("P0"), cliente}});
                razao = p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
            } catch (const data::RemoteError &e) {
                ui::showMessage(e.message());
            }
        }
    }
    // Client and code are the values that get stored; the other two are set so that the grid shows
    // the new names without reading the record again.
    ds->fieldByName(QStringLiteral("Cliente"))->setValue(cliente);
    ds->fieldByName(QStringLiteral("CodigoDaRegiao"))->setValue(codigo);
    ds->fieldByName(QStringLiteral("Regiao"))->setValue(nome);
    ds->fieldByName(QStringLiteral("RazaoSocial"))->setValue(razao);
    // Setting fields does not move the current row, so the scroll callback is not what refreshes
    // the labels here; they are set directly.
    Label_Cliente->setText(razao);
    Label_Regiao->setText(nome);
}

// The deadlines are worked with the mouse: the keys of the other registers do nothing here.
bool TForm_PrazoDeEntrega::handleKey(int key, Qt::KeyboardModifiers modifiers) { return teclaDoNavegador(key, modifiers); }

// Uses the two connections resolved in the constructor and passes on the report's own result.
bool TForm_PrazoDeEntrega::Imprimir() { return ImprimeRelatorioDeRegioes(m_operacional, m_licenca); }

} // namespace cv::registers
