/*
 * Lets the user build two client lists, shippers and recipients, that belong to the calling screen
 * and are edited in place. defineListas must bind the lists first; until then adding and removing
 * do nothing. Buttons and keys both end in inclui or exclui, where one flag picks the list, its
 * grid and its change mark. After each change habilita brings the Excluir buttons back in line
 * with the lists. The change marks are set but not cleared again, so they tell the caller whether
 * a list was touched since the dialog was created.
 */
#include "loads/assembly/FiltrarCarga.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/DiversosTela.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace cv::loads {

using data::ClientDataSet;

// The connection is stored and not owned: it has to outlive the dialog, because inclui reads
// Cliente through it.
TForm_FiltrarCarga::TForm_FiltrarCarga(data::ProviderConnection *licenca, QWidget *parent) : QDialog(parent), m_licenca(licenca)
{
    setObjectName(QStringLiteral("Form_FiltrarCarga"));
    setWindowTitle(QStringLiteral("Filtrar carga"));
    // The look-up is a public std::function, so a caller can put another in its place; inclui
    // needs only a CNPJ back, or an empty string for no choice.
    consultaCliente = [](const QString &tipo, const QString &texto, const QString &titulo) {
        return shell::ConsultaClienteBasica(tipo, texto, titulo);
    };
    auto *raiz = new QGridLayout(this);
    const auto grade = [&](const char *nome) {
        auto *g = new QTableView(this);
        g->setObjectName(QLatin1String(nome));
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        return g;
    };
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        // Without this, QDialog would let Enter press one of these buttons while a grid has the
        // focus.
        b->setAutoDefault(false);
        return b;
    };
    DBGrid_Remetente = grade("DBGrid_Remetente");
    DBGrid_Destinatario = grade("DBGrid_Destinatario");
    BitBtn_IncluiRemetente = botao("BitBtn_IncluiRemetente", "Incluir");
    BitBtn_ExcluiRemetente = botao("BitBtn_ExcluiRemetente", "Excluir");
    BitBtn_IncluiDestinatario = botao("BitBtn_IncluiDestinatario", "Incluir");
    BitBtn_ExcluiDestinatario = botao("BitBtn_ExcluiDestinatario", "Excluir");
    BitBtn_Fechar = botao("BitBtn_Fechar", "&Fechar");
    raiz->addWidget(new QLabel(QStringLiteral("  Remetentes"), this), 0, 0);
    raiz->addWidget(DBGrid_Remetente, 1, 0, 1, 3);
    raiz->addWidget(BitBtn_IncluiRemetente, 2, 0);
    raiz->addWidget(BitBtn_ExcluiRemetente, 2, 1);
    raiz->addWidget(new QLabel(QString::fromUtf8("  Destinatários"), this), 3, 0);
    raiz->addWidget(DBGrid_Destinatario, 4, 0, 1, 3);
    raiz->addWidget(BitBtn_IncluiDestinatario, 5, 0);
    raiz->addWidget(BitBtn_ExcluiDestinatario, 5, 1);
    raiz->addWidget(BitBtn_Fechar, 6, 2);
    connect(BitBtn_IncluiRemetente, &QPushButton::clicked, this, &TForm_FiltrarCarga::incluiRemetente);
    connect(BitBtn_ExcluiRemetente, &QPushButton::clicked, this, &TForm_FiltrarCarga::excluiRemetente);
    connect(BitBtn_IncluiDestinatario, &QPushButton::clicked, this, &TForm_FiltrarCarga::incluiDestinatario);
    connect(BitBtn_ExcluiDestinatario, &QPushButton::clicked, this, &TForm_FiltrarCarga::excluiDestinatario);
    // Closing has nothing to save: additions and removals are already in the caller's lists, and
    // leaving with Escape does not take them back.
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::accept);
    // No list is bound yet, so this leaves both Excluir buttons disabled.
    habilita();
    resize(640, 480);
}

// Either list may be null; its grid then stays without a model and its side stays inactive. A
// bound list needs the five fields shown below, which are also the ones inclui fills.
void TForm_FiltrarCarga::defineListas(ClientDataSet *remetentes, ClientDataSet *destinatarios)
{
    m_remetentes = remetentes;
    m_destinatarios = destinatarios;
    for (auto [ds, g] : {std::pair{remetentes, DBGrid_Remetente}, std::pair{destinatarios, DBGrid_Destinatario}}) {
        if (!ds)
            continue;
        if (!ds->active())
            ds->open();
        // The grid is the model's parent, so the model goes with it; the data set stays the
        // caller's.
        auto *m = new data::DataSetModel(g);
        m->setDataSet(ds);
        m->setColumns({{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                       {QStringLiteral("Nome"), QStringLiteral("Nome/Razão Social"), 260, {}},
                       {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 120, {}},
                       {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 120, {}},
                       {QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}}});
        m->setReadOnly(true);
        g->setModel(m);
        // a change the list itself reports counts as one made here
        const bool destino = ds == destinatarios;
        const auto marca = [this, destino] { (destino ? m_destinatariosMudaram : m_remetentesMudaram) = true; };
        // With the dialog as context object, Qt drops these connections when it is destroyed, so
        // the lists can live on after it.
        connect(ds, &ClientDataSet::rowsInserted, this, marca);
        connect(ds, &ClientDataSet::rowsRemoved, this, marca);
    }
    habilita();
}

// Excluir is offered only for a list that is bound, open and not empty. Call it after anything
// that may change one of these.
void TForm_FiltrarCarga::habilita()
{
    BitBtn_ExcluiRemetente->setEnabled(m_remetentes && m_remetentes->active() && !m_remetentes->isEmpty());
    BitBtn_ExcluiDestinatario->setEnabled(m_destinatarios && m_destinatarios->active() && !m_destinatarios->isEmpty());
}

// Looks up a client, reads its data from Cliente and appends it to the chosen list. An unbound
// list, an empty choice or a CNPJ not found in Cliente ends the method before the list is touched.
void TForm_FiltrarCarga::inclui(bool destinatario)
{
    ClientDataSet *ds = lista(destinatario);
    if (!ds)
        return;
    const QString cnpj = consultaCliente(QStringLiteral("FANTASIA"), QString(),
                                         QStringLiteral("Consultar ") + (destinatario ? QStringLiteral("Destinatario") : QStringLiteral("Remetente")));
    if (cnpj.trimmed().isEmpty())
        return;
    const data::DataPacket cli = registers::consulta(
        m_licenca, QStringLiteral("select Cnpj, RazaoSocial, Bairro, Cidade, Uf from Cliente where Cnpj = :Cnpj "),
        {data::Param{QStringLiteral("Cnpj"), cnpj.trimmed()}});
    if (cli.rows.isEmpty())
        return;
    // The values are taken by position, so this order must follow the select: 0 is Cnpj, 1 is
    // RazaoSocial, which goes into Nome, up to 4 for Uf.
    const data::Row &r = cli.rows.first();
    try {
        ds->append();
        ds->fieldByName(QStringLiteral("Cnpj"))->setValue(r.value(0).toString().trimmed());
        ds->fieldByName(QStringLiteral("Nome"))->setValue(r.value(1).toString().trimmed());
        ds->fieldByName(QStringLiteral("Bairro"))->setValue(r.value(2).toString().trimmed());
        ds->fieldByName(QStringLiteral("Cidade"))->setValue(r.value(3).toString().trimmed());
        ds->fieldByName(QStringLiteral("Uf"))->setValue(r.value(4).toString().trimmed());
        ds->post();
        (destinatario ? m_destinatariosMudaram : m_remetentesMudaram) = true;
    } catch (const std::exception &) {
        // the list refused the row (a repeated CNPJ): the appended row goes
        if (ds->isEditing())
            ds->cancel();
    }
    habilita();
}

// Removes the row selected in the grid, or the list's current record when the grid has no current
// row.
void TForm_FiltrarCarga::exclui(bool destinatario)
{
    ClientDataSet *ds = lista(destinatario);
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    QTableView *g = destinatario ? DBGrid_Destinatario : DBGrid_Remetente;
    // Grid rows count from 0 and records from 1: the third line, row 2, is record 3.
    if (g->currentIndex().isValid())
        ds->setRecNo(g->currentIndex().row() + 1);
    ds->remove();
    (destinatario ? m_destinatariosMudaram : m_remetentesMudaram) = true;
    habilita();
}

// Insert or keypad plus adds, Delete or keypad minus removes; alone they act on the shippers, with
// Ctrl on the recipients. Plus and minus on the main keyboard do not count.
void TForm_FiltrarCarga::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool mais = event->key() == Qt::Key_Insert || (event->key() == Qt::Key_Plus && (event->modifiers() & Qt::KeypadModifier));
    const bool menos = event->key() == Qt::Key_Delete || (event->key() == Qt::Key_Minus && (event->modifiers() & Qt::KeypadModifier));
    if (ctrl && event->key() == Qt::Key_K) {
        shell::CapturaTela(this);
        return;
    }
    if (mais) {
        inclui(ctrl);
        return;
    }
    if (menos) {
        exclui(ctrl);
        return;
    }
    // Keys not handled above must reach QDialog, which closes the dialog on Escape.
    QDialog::keyPressEvent(event);
}

} // namespace cv::loads
