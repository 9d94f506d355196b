/*
 * Shows a list of documents in a modal window, with their totals and the sender and recipient of
 * the selected one. The caller adds the rows with adiciona, sets the texts and totals with
 * defineCabecalho and then calls mostra, which blocks until the window closes. The rows live in a
 * dataset owned by the dialog; the grid shows some of its columns, and moving through the grid
 * moves the dataset's current record, from which mostraLinha fills the two panels.
 */
#include "loads/assembly/DetalhesCarga.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ModalRunner.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::loads {

using data::ClientDataSet;
using data::FieldType;

TForm_DetalhesCarga::TForm_DetalhesCarga(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_DetalhesCarga"));
    setWindowTitle(QStringLiteral("Detalhes"));
    ClientDataSet_Pedidos = new ClientDataSet(this);
    ClientDataSet_Pedidos->setObjectName(QStringLiteral("ClientDataSet_Pedidos"));
    struct Campo {
        const char *nome;
        FieldType tipo;
        int tamanho;
        bool obrigatorio;
    };
    // The sizes limit the text fields; date and number fields have none and pass 0. These names
    // are repeated as plain text in adiciona, mostraLinha and the grid's columns, so a renamed
    // field has to be changed in each of them.
    for (const Campo &c : {Campo{"Numero", FieldType::String, 12, true}, Campo{"Tipo", FieldType::String, 6, true},
                           Campo{"Emissao", FieldType::Date, 0, true}, Campo{"Remetente", FieldType::String, 60, false},
                           Campo{"Destinatario", FieldType::String, 60, false}, Campo{"Endereco", FieldType::String, 60, false},
                           Campo{"Bairro", FieldType::String, 40, false}, Campo{"Cidade", FieldType::String, 60, false},
                           Campo{"UF", FieldType::String, 2, false}, Campo{"Peso", FieldType::Float, 0, true},
                           Campo{"Valor", FieldType::Float, 0, true}}) {
        data::FieldDef def;
        def.name = QLatin1String(c.nome);
        def.type = c.tipo;
        def.size = c.tamanho;
        def.required = c.obrigatorio;
        ClientDataSet_Pedidos->addField(def);
    }
    ClientDataSet_Pedidos->createDataSet();
    // The fields are looked up by name, so this comes after they were added and the dataset
    // created. The grid columns of Peso and Valor carry no format of their own, unlike Emissao,
    // which gets its format there.
    ClientDataSet_Pedidos->fieldByName(QStringLiteral("Peso"))->setDisplayFormat(QStringLiteral(",#0.00"));
    ClientDataSet_Pedidos->fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral(",#0.00"));

    auto *raiz = new QVBoxLayout(this);
    Item = new QLabel(this);
    Item->setObjectName(QStringLiteral("Item"));
    QFont negrito = Item->font();
    negrito.setBold(true);
    Item->setFont(negrito);
    DetalhesItem = new QLabel(this);
    DetalhesItem->setObjectName(QStringLiteral("DetalhesItem"));
    DetalhesItem->setWordWrap(true);
    raiz->addWidget(Item);
    raiz->addWidget(DetalhesItem);
    DBGrid_Pedidos = new QTableView(this);
    DBGrid_Pedidos->setObjectName(QStringLiteral("DBGrid_Pedidos"));
    auto *modelo = new data::DataSetModel(DBGrid_Pedidos);
    modelo->setDataSet(ClientDataSet_Pedidos);
    modelo->setColumns({{QStringLiteral("Tipo"), QStringLiteral(" Tipo"), 60, {}},
                        {QStringLiteral("Numero"), QString::fromUtf8("Número"), 100, {}},
                        {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                        {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, {}},
                        {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, {}}});
    modelo->setReadOnly(true);
    DBGrid_Pedidos->setModel(modelo);
    DBGrid_Pedidos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Pedidos->verticalHeader()->hide();
    raiz->addWidget(DBGrid_Pedidos, 1);
    connect(DBGrid_Pedidos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        // Must keep the order of setColumns above, because the header reports only a position: a
        // click on the third title, position 2, sorts by Emissao. A new grid column needs an entry
        // here and a higher limit in the test below. A second click on the same title sets the
        // same index again and does not reverse the order.
        static const char *campos[] = {"Tipo", "Numero", "Emissao", "Peso", "Valor"};
        if (coluna >= 0 && coluna < 5)
            ClientDataSet_Pedidos->setIndexFieldNames(QLatin1String(campos[coluna]));
    });
    // Connected after setModel, since the view has no selection model before that; another
    // setModel call would install a new one and lose this connection.
    connect(DBGrid_Pedidos->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, modelo](const QModelIndex &i) {
        // The record has to move before mostraLinha runs, as that reads the dataset's current
        // record and not the grid. An invalid index, when no row is current, leaves the record
        // where it is.
        if (i.isValid())
            modelo->setCurrentRow(i.row());
        mostraLinha();
    });

    auto *totais = new QHBoxLayout;
    raiz->addLayout(totais);
    totais->addWidget(new QLabel(QStringLiteral("TOTAIS"), this));
    totais->addStretch();
    StaticText_TotalPeso = new QLabel(QStringLiteral("0,00"), this);
    StaticText_TotalPeso->setObjectName(QStringLiteral("StaticText_TotalPeso"));
    StaticText_TotalValor = new QLabel(QStringLiteral("0,00"), this);
    StaticText_TotalValor->setObjectName(QStringLiteral("StaticText_TotalValor"));
    totais->addWidget(StaticText_TotalPeso);
    totais->addWidget(StaticText_TotalValor);

    Panel_Remetente = new QGroupBox(QStringLiteral("Remetente"), this);
    Panel_Remetente->setObjectName(QStringLiteral("Panel_Remetente"));
    Label_Remetente = new QLabel(Panel_Remetente);
    (new QVBoxLayout(Panel_Remetente))->addWidget(Label_Remetente);
    Panel_Destinatario = new QGroupBox(QString::fromUtf8("Destinatário"), this);
    Panel_Destinatario->setObjectName(QStringLiteral("Panel_Destinatario"));
    Label_Destinatario = new QLabel(Panel_Destinatario);
    Label_Destinatario->setWordWrap(true);
    (new QVBoxLayout(Panel_Destinatario))->addWidget(Label_Destinatario);
    raiz->addWidget(Panel_Remetente);
    raiz->addWidget(Panel_Destinatario);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    raiz->addWidget(fechar, 0, Qt::AlignRight);
    resize(640, 480);
}

// Adds one row and posts it at once, so each call leaves a complete record. The dataset is left on
// a row just added; mostra brings it back to the first.
void TForm_DetalhesCarga::adiciona(const LinhaDoDetalhe &l)
{
    ClientDataSet &d = *ClientDataSet_Pedidos;
    d.append();
    const std::pair<const char *, QVariant> campos[] = {
        {"Numero", l.numero}, {"Tipo", l.tipo}, {"Emissao", l.emissao.isValid() ? QVariant(l.emissao) : QVariant()},
        {"Remetente", l.remetente}, {"Destinatario", l.destinatario}, {"Endereco", l.endereco}, {"Bairro", l.bairro},
        {"Cidade", l.cidade}, {"UF", l.uf}, {"Peso", l.peso}, {"Valor", l.valor}};
    for (const auto &[n, v] : campos)
        d.fieldByName(QLatin1String(n))->setValue(v);
    d.post();
}

// The totals are shown as given and not summed from the rows, so the caller must keep them in step
// with what it adds. Without a recipient only the panel is hidden; mostraLinha goes on filling its
// label.
void TForm_DetalhesCarga::defineCabecalho(const QString &item, const QString &descricao, double peso, double valor,
                                          bool comDestinatario)
{
    Item->setText(item);
    DetalhesItem->setText(descricao);
    StaticText_TotalPeso->setText(text::formatFloat(u",#0.00", peso));
    StaticText_TotalValor->setText(text::formatFloat(u",#0.00", valor));
    Panel_Destinatario->setVisible(comDestinatario);
}

void TForm_DetalhesCarga::mostraLinha()
{
    const ClientDataSet &d = *ClientDataSet_Pedidos;
    // With no rows there is no current record to read, so the labels keep their text, blank in a
    // new dialog.
    if (d.isEmpty())
        return;
    const auto c = [&](const char *n) { return d.fieldByName(QLatin1String(n))->asString().trimmed(); };
    Label_Remetente->setText(c("Remetente"));
    // Three lines: the name, then street and district, then city and state, as in "Rua A - Centro"
    // over "Santos/SP". The separators stay even when a part is empty.
    Label_Destinatario->setText(c("Destinatario") + u'\n' + c("Endereco") + QStringLiteral(" - ") + c("Bairro") + u'\n' + c("Cidade")
                                + u'/' + c("UF"));
}

int TForm_DetalhesCarga::mostra()
{
    // Puts the dataset and the highlighted grid row on the same first record; an empty list has
    // neither.
    if (!ClientDataSet_Pedidos->isEmpty()) {
        ClientDataSet_Pedidos->first();
        DBGrid_Pedidos->selectRow(0);
    }
    // Called here as well because selectRow reports a change only if the current row differs, so
    // on a repeated showing the panels could otherwise keep older text.
    mostraLinha();
    return ui::runModal(*this);
}

} // namespace cv::loads
