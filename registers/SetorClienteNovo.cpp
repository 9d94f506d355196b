/*
 * Runs a two-tab window in which a search fills a list of sectors and the second tab edits one of
 * them with its clients and groups. The key of the list's current row drives everything: abreSetor
 * reopens the sector for it, adjusts the kind combo and reads the groups. Clients are nested in
 * the sector row and travel with it, while groups come from a separate query. Edits stay local
 * until confirmar posts and sends them. The sector dataset is opened on a key without a row at the
 * start, so that its fields exist before a new sector is appended.
 */
#include "registers/SetorClienteNovo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "shell/DiversosTela.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaCidade.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using data::Param;

namespace {

// Works for all the names in the combos because their first three letters differ: CIDADE gives
// CID, CLIENTE gives CLI and GEOMAPAS gives GEO. An empty name gives an empty prefix, which the
// search turns into "%".
QString tipoDoNome(const QString &nome) { return nome.left(3); }   // "BAIRRO" -> "BAI"

// Keys the server hands out when the row is stored.
void chavesDoServidor(ClientDataSet *setor, ClientDataSet *clientes)
{
    // Left required, a blank key or code would stop the local post before the server could supply
    // it.
    for (const char *c : {"ChaveDoSetor", "CodigoDoSetor"})
        if (auto *f = setor->findField(QString::fromLatin1(c)))
            f->setRequired(false);
    // The nested dataset has fields only once the sector is open, so callers run this after
    // opening.
    if (clientes->active())
        if (auto *f = clientes->findField(QStringLiteral("ChaveDoSetor")))
            f->setRequired(false);
}

} // namespace

TForm_SetorCliente_Novo::TForm_SetorCliente_Novo(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_SetorCliente_Novo"));
    shell::TeclaDeAjuda(this);
    setWindowTitle(QStringLiteral("Cadastro de Setores"));
    // The window deletes itself when closed, so it has to be created with new. The datasets have
    // it as their parent and go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    // The left join with its "is null or" tests lets a sector without a city pass whatever city or
    // UF was asked for. In the same way, a sector with no Filial is listed for any Filial.
    ClientDataSet_Lista = novoDataSet(
        this, "ClientDataSet_Lista", m_operacional, QStringLiteral("DataSetProvider_Geral"),
        QStringLiteral("Select Se.ChaveDoSetor, Se.TipoDeSetor, Se.CodigoDoSetor, Se.CodigoDaCidade, Se.Bairro from Setor Se left join Cidade Cid "
                       "on (Cid.CodigoDaCidade=Se.CodigoDaCidade) where Se.TipoDeSetor like :TipoDeSetor and Se.Bairro like :Bairro ESCAPE '\\' "
                       "and (Cid.Cidade is null or Cid.Cidade like :Cidade ESCAPE '\\') and (Cid.Uf is null or Cid.Uf like :Uf) "
                       "and (Se.Filial is null or Se.Filial=:Filial)"));
    // No command text is given here, only a provider; the sector wanted is chosen through the
    // ChaveDoSetor parameter.
    ClientDataSet_Setor = novoDataSet(this, "ClientDataSet_Setor", m_operacional, QStringLiteral("DataSetProvider_SetorCliente_Novo"));
    ClientDataSet_SetorCliente = new ClientDataSet(this);
    ClientDataSet_SetorCliente->setObjectName(QStringLiteral("ClientDataSet_SetorCliente"));
    // Clients are read from and sent inside the sector row, so opening, moving or applying the
    // sector covers them too.
    ClientDataSet_SetorCliente->setDataSetField(ClientDataSet_Setor, QStringLiteral("SQLDataSet_SetorCliente"));
    // Although GrupoSetor is left joined, the where clause tests one of its columns, so only
    // groups with a row for this sector remain.
    ClientDataSet_Grupos = novoDataSet(this, "ClientDataSet_Grupos", m_operacional, QStringLiteral("DataSetProvider_Geral"),
                                       QStringLiteral("select Fil.Sigla, Grp.NomeDoGrupo, GrpSts.ValorAdicional, GrpSts.ValorPorEntrega, "
                                                      "GrpSts.ValorPorColeta from Grupo Grp left join GrupoSetor GrpSts on "
                                                      "(GrpSts.ChaveDoGrupo=Grp.ChaveDoGrupo and GrpSts.Filial=Grp.Filial) left join Filial Fil "
                                                      "on (Fil.Filial=Grp.Filial) where GrpSts.ChaveDoSetor=:ChaveDoSetor "));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // The object names link the buttons to the connects below, which find them with findChild; a
    // name changed here must be changed there. The F5 to F8 in the captions are handled by
    // keyPressEvent.
    for (auto [nome, texto] : {std::pair{"ToolButton_Novo", "&Novo F5"}, {"ToolButton_Salvar", "&Confirmar F6 "},
                               {"ToolButton_Cancelar", "&Cancelar F7 "}, {"ToolButton_Deletar", "&Deletar  F8 "}, {"ToolButton_Sair", "&Fechar"}}) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
    }
    barra->addStretch();
    v->addLayout(barra);
    connect(findChild<QPushButton *>(QStringLiteral("ToolButton_Novo")), &QPushButton::clicked, this, &TForm_SetorCliente_Novo::novo);
    connect(findChild<QPushButton *>(QStringLiteral("ToolButton_Salvar")), &QPushButton::clicked, this, &TForm_SetorCliente_Novo::confirmar);
    connect(findChild<QPushButton *>(QStringLiteral("ToolButton_Cancelar")), &QPushButton::clicked, this, &TForm_SetorCliente_Novo::cancelar);
    connect(findChild<QPushButton *>(QStringLiteral("ToolButton_Deletar")), &QPushButton::clicked, this, &TForm_SetorCliente_Novo::deletar);
    connect(findChild<QPushButton *>(QStringLiteral("ToolButton_Sair")), &QPushButton::clicked, this, &QWidget::close);

    PageControl = new QTabWidget(this);
    v->addWidget(PageControl);
    // "Consulta"
    {
        auto *p = new QWidget;
        auto *pv = new QVBoxLayout(p);
        auto *h = new QHBoxLayout;
        ComboBox_TipoPesquisa = new QComboBox(p);
        ComboBox_TipoPesquisa->setObjectName(QStringLiteral("ComboBox_TipoPesquisa"));
        // The blank first item means no filter on kind. The others are reduced to their first
        // three letters when searching.
        ComboBox_TipoPesquisa->addItems({QString(), QStringLiteral("GEOMAPAS"), QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("CLIENTE")});
        Edit_Nome = new QLineEdit(p);
        ComboBox_Uf = new QComboBox(p);
        ComboBox_Uf->addItem(QString());
        // If this query fails, the combo keeps only its blank item, which stands for any UF, and
        // the window still opens.
        try {
            for (const auto &r : consulta(m_operacional, QStringLiteral("select distinct Uf from Cidade order by Uf")).rows)
                ComboBox_Uf->addItem(r.value(0).toString().trimmed());
        } catch (const data::RemoteError &) {
        }
        Edit_Cidade = new QLineEdit(p);
        auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), p);
        for (QWidget *w : {static_cast<QWidget *>(ComboBox_TipoPesquisa), static_cast<QWidget *>(Edit_Nome),
                           static_cast<QWidget *>(ComboBox_Uf), static_cast<QWidget *>(Edit_Cidade), static_cast<QWidget *>(pesquisar)})
            h->addWidget(w);
        pv->addLayout(h);
        auto *lista = novaGrade(p, "DBGrid_Lista", ClientDataSet_Lista,
                            {{QStringLiteral("TipoDeSetor"), QStringLiteral("Tipo de Setor"), 80, {}},
                             {QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 70, {}},
                             {QStringLiteral("CodigoDaCidade"), QStringLiteral("Cidade"), 70, {}},
                             {QStringLiteral("Bairro"), QStringLiteral("Nome do Setor"), 300, {}}});
        ordenaPeloTitulo(lista);
        pv->addWidget(lista);
        PageControl->addTab(p, QStringLiteral("Consulta"));
        connect(pesquisar, &QPushButton::clicked, this, &TForm_SetorCliente_Novo::BitBtn_PesquisarClick);
        // City and UF take part in the search only for BAIRRO; BitBtn_PesquisarClick sends "%" for
        // both in the other modes.
        connect(ComboBox_TipoPesquisa, &QComboBox::currentTextChanged, this, [this](const QString &t) {
            ComboBox_Uf->setEnabled(t == u"BAIRRO");
            Edit_Cidade->setEnabled(t == u"BAIRRO");
        });
        // The handler above has not run yet, since the items were added before it was connected,
        // so the starting state is set by hand.
        ComboBox_Uf->setEnabled(false);
        Edit_Cidade->setEnabled(false);
    }
    // "Setores"
    {
        auto *p = new QWidget;
        auto *pv = new QVBoxLayout(p);
        auto *campos = new QWidget(p);
        FormularioDeCampos f(campos, ClientDataSet_Setor, 3, nullptr);
        ComboBox_Tipo = new QComboBox(campos);
        ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
        // GEOMAPAS is last because ajustaTipo removes it for a new sector and adds it back at the
        // end, which keeps the order unchanged.
        ComboBox_Tipo->addItems({QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("CLIENTE"), QStringLiteral("GEOMAPAS")});
        f.poe(QStringLiteral("Tipo de Setor"), ComboBox_Tipo);
        auto *codigo = f.texto(QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"));
        auto *codigoDaCidade = f.texto(QStringLiteral("CodigoDaCidade"), QStringLiteral("Cidade"));
        // Lets eventFilter catch Enter in this edit, which it recognises by object name.
        codigoDaCidade->installEventFilter(this);
        auto *cidade = new QPushButton(QStringLiteral("..."), campos);
        cidade->setObjectName(QStringLiteral("BitBtn_Cidade"));
        f.poe(QString(), cidade);
        f.texto(QStringLiteral("Cidade"), QStringLiteral("Nome da Cidade"))->setReadOnly(true);
        f.texto(QStringLiteral("Bairro"), QStringLiteral("Nome do Setor"));
        pv->addWidget(campos);
        auto *clientes = new QGroupBox(QStringLiteral(" Clientes "), p);
        auto *cv = new QVBoxLayout(clientes);
        // each client shows its legal name and address, read per row
        camposPorLinha(ClientDataSet_SetorCliente, m_operacional, QStringLiteral("Cnpj"),
                       QStringLiteral("Select RazaoSocial, TipoDeEndereco,Endereco, Numero, Cidade,Uf From CLIENTE where Cnpj=:Cnpj"),
                       {{QStringLiteral("NomeDoCliente"), 60}, {QStringLiteral("Endereco"), 250}}, [](ClientDataSet &c, const ColunaLida &l) {
                           c.fieldByName(QStringLiteral("NomeDoCliente"))->setValue(l(QStringLiteral("RazaoSocial")));
                           QStringList partes;
                           // The order here is the order on screen: RUA, AUGUSTA, 100, SP and SAO
                           // PAULO become "RUA AUGUSTA 100 SP SAO PAULO". A blank part still adds
                           // its separating space.
                           for (const char *coluna : {"TipoDeEndereco", "Endereco", "Numero", "Uf", "Cidade"})
                               partes << l(QString::fromLatin1(coluna)).toString().trimmed();
                           c.fieldByName(QStringLiteral("Endereco"))->setValue(partes.join(u' '));
                       });
        cv->addWidget(novaGrade(clientes, "DBGrid_Clientes", ClientDataSet_SetorCliente,
                                {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                                 {QStringLiteral("NomeDoCliente"), QStringLiteral("Nome do Cliente"), 280, {}},
                                 {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 360, {}}}));
        auto *exclui = new QPushButton(QStringLiteral("Excluir"), clientes);
        exclui->setObjectName(QStringLiteral("BitBtn_ExcluiCliente"));
        cv->addWidget(exclui, 0, Qt::AlignLeft);
        pv->addWidget(clientes);
        auto *grupos = new QGroupBox(QStringLiteral(" Grupos "), p);
        auto *gv = new QVBoxLayout(grupos);
        gv->addWidget(novaGrade(grupos, "DBGrid_Grupos", ClientDataSet_Grupos,
                            {{QStringLiteral("Sigla"), QStringLiteral("Filial"), 60, {}},
                             {QStringLiteral("NomeDoGrupo"), QStringLiteral("Nome do Grupo"), 200, {}},
                             {QStringLiteral("ValorAdicional"), QStringLiteral("Adicional"), 80, QStringLiteral(",#0.00")},
                             {QStringLiteral("ValorPorEntrega"), QStringLiteral("Entrega"), 80, QStringLiteral(",#0.00")},
                             {QStringLiteral("ValorPorColeta"), QStringLiteral("Coleta"), 80, QStringLiteral(",#0.00")}}));
        pv->addWidget(grupos);
        PageControl->addTab(p, QStringLiteral("Setores"));
        connect(exclui, &QPushButton::clicked, this, &TForm_SetorCliente_Novo::excluiCliente);
        connect(cidade, &QPushButton::clicked, this, &TForm_SetorCliente_Novo::BitBtn_CidadeClick);
        // activated fires only when the user picks an item, so the index changes made by novo and
        // ajustaTipo do not open a look-up dialog.
        connect(ComboBox_Tipo, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox_TipoExit(); });
        // the sector code is typed only while it is empty, the city code only for a new sector;
        // connected after the edits, so this has the last word when they show a row
        const auto regras = [this, codigo, codigoDaCidade] {
            // Fields are read only when the dataset is open, hence aberto comes first in both
            // conditions. Once a code is stored in the row, the code edit is disabled.
            const ClientDataSet *s = ClientDataSet_Setor;
            const bool aberto = s->active();
            codigo->setEnabled(aberto && s->fieldByName(QStringLiteral("CodigoDoSetor"))->asString().trimmed().isEmpty());
            codigoDaCidade->setEnabled(aberto && s->state() == data::DataSetState::Insert);
        };
        // The rules depend on the row, its values and the dataset state, so they are reapplied
        // after a move, a reload, a state change and a change to a field.
        connect(ClientDataSet_Setor, &ClientDataSet::scrolled, this, regras);
        connect(ClientDataSet_Setor, &ClientDataSet::dataSetChanged, this, regras);
        connect(ClientDataSet_Setor, &ClientDataSet::stateChanged, this, regras);
        connect(ClientDataSet_Setor, &ClientDataSet::recordChanged, this, regras);
    }
    connect(ClientDataSet_Setor, &ClientDataSet::stateChanged, this, &TForm_SetorCliente_Novo::ajustaTipo);
    // Index 1 is the "Setores" tab. Entering it loads the list's current sector, except during an
    // edit, because abreSetor closes the dataset and the edit would be lost.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && !ClientDataSet_Setor->isEditing())
            abreSetor();
    });

    // Both look-ups are replaceable functions; these are the defaults that open the dialogs. This
    // one returns the CNPJ that ComboBox_TipoExit stores.
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    consultaCidade = [this](QString &codigo, QString &cidade) {
        // Declared before the dialog that receives its address, so it is destroyed after the
        // dialog.
        ClientDataSet cidades;
        cidades.setRemoteServer(m_operacional);
        cidades.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        // The "is Null" condition opens the dataset with its columns but without cities; the test
        // for empty after the dialog rejects an acceptance with no city loaded.
        cidades.setCommandText(QStringLiteral("Select CodigoDaCidade, Uf, Cidade From CIDADE where CodigoDaCidade is Null"));
        cidades.open();
        shell::TForm_ConsultaCidade d(&cidades, this);
        if (ui::runModal(d) != QDialog::Accepted || cidades.isEmpty())
            return false;
        codigo = cidades.fieldByName(QStringLiteral("CodigoDaCidade"))->asString();
        cidade = cidades.fieldByName(QStringLiteral("Cidade"))->asString();
        return true;
    };
    // the sector opens with no row: its fields exist for a new one
    ClientDataSet_Setor->setParam(QStringLiteral("ChaveDoSetor"), QStringLiteral("."));
    // A failure shows the message and leaves the sector closed, but the window still opens;
    // ajustaTipo and the field rules both test for an open dataset.
    try {
        ClientDataSet_Setor->open();
        chavesDoServidor(ClientDataSet_Setor, ClientDataSet_SetorCliente);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    ajustaTipo();
}

// F5 to F8 mirror the toolbar, F10 and F11 step back and forward through the list, and Escape
// closes the window, which also deletes it. Handled keys return at once, so they do not reach the
// base class.
void TForm_SetorCliente_Novo::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: confirmar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F8: deletar(); return;
    case Qt::Key_F10: vaiPara(-1); return;
    case Qt::Key_F11: vaiPara(1); return;
    case Qt::Key_K:
        // K is an ordinary letter unless capturaNoCtrlK says it handled the key; otherwise it goes
        // on to the base class.
        if (capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

bool TForm_SetorCliente_Novo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->objectName() == u"DBEdit_CodigoDaCidade") {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            Edit_CodigoDaCidadeEnter();
            // Returning true swallows the Enter key, so the edit itself does not process it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Enter in the city code opens the look-up, but only for a new sector. The sector name is always
// replaced by the city name here, whereas BitBtn_CidadeClick keeps a name already typed in some
// cases.
void TForm_SetorCliente_Novo::Edit_CodigoDaCidadeEnter()
{
    ClientDataSet *s = ClientDataSet_Setor;
    if (s->state() != data::DataSetState::Insert) {
        ui::showMessage(QStringLiteral("A Cidade não pode ser alterada!"));
        return;
    }
    QString codigo, cidade;
    if (!consultaCidade(codigo, cidade))
        return;
    s->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(codigo);
    s->fieldByName(QStringLiteral("Cidade"))->setValue(cidade);
    s->fieldByName(QStringLiteral("Bairro"))->setValue(cidade);
}

// Only the sign of passo matters: negative goes back one row, anything else goes forward one.
void TForm_SetorCliente_Novo::vaiPara(int passo)
{
    ClientDataSet *l = ClientDataSet_Lista;
    // Moving is refused during an edit because abreSetor would close the sector being edited.
    if (!l->active() || ClientDataSet_Setor->isEditing())
        return;
    passo < 0 ? l->prior() : l->next();
    // On the search tab only the list moves; the sector is loaded when the second tab is entered.
    if (PageControl->currentIndex() == 1)
        abreSetor();
}

void TForm_SetorCliente_Novo::ajustaTipo()
{
    // the kind is chosen only for a new sector, and never Geomapas: those sectors are made elsewhere
    const bool inserindo = ClientDataSet_Setor->state() == data::DataSetState::Insert;
    // Removing or adding an item can shift the current index; blocking keeps these adjustments
    // from being signalled as a change of kind.
    QSignalBlocker b(ComboBox_Tipo);
    const int geo = ComboBox_Tipo->findText(QStringLiteral("GEOMAPAS"));
    // Looking the item up each time makes repeated calls harmless: it is removed only if present
    // and added only if absent.
    if (inserindo && geo >= 0)
        ComboBox_Tipo->removeItem(geo);
    else if (!inserindo && geo < 0)
        ComboBox_Tipo->addItem(QStringLiteral("GEOMAPAS"));
    ComboBox_Tipo->setEnabled(inserindo);
    // During an insert the combo is left alone, so that a state change does not overwrite what
    // novo or the user selected.
    if (inserindo)
        return;
    const ClientDataSet *s = ClientDataSet_Setor;
    // Matches the stored code to an item by its first three letters: "CLI" selects "CLIENTE". With
    // no row the code is empty, no item matches and the previous index stays.
    const QString tipo = s->active() && !s->isEmpty() ? s->fieldByName(QStringLiteral("TipoDeSetor"))->asString().trimmed() : QString();
    for (int i = 0; i < ComboBox_Tipo->count(); ++i)
        if (tipoDoNome(ComboBox_Tipo->itemText(i)) == tipo)
            ComboBox_Tipo->setCurrentIndex(i);
}

// Sets the five parameters of the list query and reopens it. deletar calls it as well, to refresh
// the list with the same filters.
void TForm_SetorCliente_Novo::BitBtn_PesquisarClick()
{
    const QString tipo = ComboBox_TipoPesquisa->currentText();
    const bool bairro = tipo == u"BAIRRO";
    ClientDataSet *ds = ClientDataSet_Lista;
    ds->close();
    ds->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    // Cut to three characters, BAIRRO gives "BAI%" and then "BAI", an exact kind. A blank choice
    // gives "%", which accepts any kind.
    ds->setParam(QStringLiteral("TipoDeSetor"), (tipoDoNome(tipo) + u'%').left(3));
    // The name is matched anywhere: "VILA" becomes "%VILA%". A blank name gives "%%", which still
    // matches any name that is not null.
    ds->setParam(QStringLiteral("Bairro"), (u'%' + shell::EscapaLike(Edit_Nome->text().trimmed()) + u'%').left(72));
    // The city is matched from its beginning, unlike the name. Outside BAIRRO the fixed "%" makes
    // the disabled field count for nothing, even if text remains in it.
    ds->setParam(QStringLiteral("Cidade"), bairro ? (shell::EscapaLike(Edit_Cidade->text().trimmed()) + u'%').left(60) : QStringLiteral("%"));
    // "SP%" cut to two characters is exactly "SP", while the blank item leaves "%".
    ds->setParam(QStringLiteral("Uf"), bairro ? (ComboBox_Uf->currentText() + u'%').left(2) : QStringLiteral("%"));
    // The hooks are optional, so each is tested before the call. A RemoteError is caught between
    // them, which lets the wait message be hidden after a failed search too.
    if (ui::screenHooks().showWait)
        ui::screenHooks().showWait(QStringLiteral("Aguarde! Pesquisando Setores"));
    try {
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (ui::screenHooks().hideWait)
        ui::screenHooks().hideWait();
}

// Loads the sector of the list's current row into the second tab. With the list closed or empty it
// uses ".", the key that brings no row but still gives the dataset its fields.
void TForm_SetorCliente_Novo::abreSetor()
{
    ClientDataSet *s = ClientDataSet_Setor;
    const QString chave = ClientDataSet_Lista->active() && !ClientDataSet_Lista->isEmpty()
                              ? ClientDataSet_Lista->fieldByName(QStringLiteral("ChaveDoSetor"))->asString()
                              : QStringLiteral(".");
    // Closed first so that the new key takes effect when the dataset is opened again.
    s->close();
    s->setParam(QStringLiteral("ChaveDoSetor"), chave);
    s->open();
    chavesDoServidor(s, ClientDataSet_SetorCliente);
    ajustaTipo();
    // The groups are not nested in the sector row, so they do not follow it and have to be read
    // for each sector opened.
    leGrupos();
}

// Groups are only displayed here, so a failed read is not reported: their grid is left empty and
// the sector can still be edited.
void TForm_SetorCliente_Novo::leGrupos()
{
    ClientDataSet_Grupos->close();
    ClientDataSet_Grupos->setParam(QStringLiteral("ChaveDoSetor"),
                                   ClientDataSet_Setor->isEmpty() ? QStringLiteral(".") : ClientDataSet_Setor->fieldByName(QStringLiteral("ChaveDoSetor"))->asString());
    try {
        ClientDataSet_Grupos->open();
    } catch (const data::RemoteError &) {
    }
}

void TForm_SetorCliente_Novo::novo()
{
    // The tab change comes before the append: coming from the search tab, it triggers abreSetor,
    // which reopens the dataset. The append then works on an open dataset and is not closed by
    // that reload.
    PageControl->setCurrentIndex(1);
    ClientDataSet_Setor->append();
    // sectors of the Geomapas kind are not made here
    ComboBox_Tipo->setCurrentIndex(0);
    // Set by hand because changing the index in code does not emit activated, so ComboBox_TipoExit
    // does not run. "BAI" has to agree with item 0, BAIRRO.
    ClientDataSet_Setor->fieldByName(QStringLiteral("TipoDeSetor"))->setValue(QStringLiteral("BAI"));
    ClientDataSet_Setor->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
}

// Reacts to the kind the user picked. BAIRRO and CIDADE go on to choose a city, while CLIENTE
// chooses a client, adds it to the nested rows and names the sector after it.
void TForm_SetorCliente_Novo::ComboBox_TipoExit()
{
    ClientDataSet *s = ClientDataSet_Setor;
    if (!s->isEditing())
        return;
    const QString tipo = ComboBox_Tipo->currentText();
    if (s->state() == data::DataSetState::Insert)
        s->fieldByName(QStringLiteral("TipoDeSetor"))->setValue(tipoDoNome(tipo));
    if (tipo == u"BAIRRO" || tipo == u"CIDADE") {
        BitBtn_CidadeClick();
    } else if (tipo == u"CLIENTE") {
        const QString cnpj = consultaCliente().left(20);
        // A cancelled look-up adds no client, but the kind already written above stays.
        if (cnpj.trimmed().isEmpty())
            return;
        ClientDataSet_SetorCliente->append();
        // Repeated after the append because the client's sector key is still blank and must not
        // block the post two lines below.
        chavesDoServidor(s, ClientDataSet_SetorCliente);
        ClientDataSet_SetorCliente->fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj);
        ClientDataSet_SetorCliente->post();
        // The sector takes the client's legal name, replacing whatever was there; if the client
        // has no row in CLIENTE, the name becomes empty.
        s->fieldByName(QStringLiteral("Bairro"))->setValue(nomeDoCliente(cnpj));
    }
}

QString TForm_SetorCliente_Novo::nomeDoCliente(const QString &cnpj) const
{
    const data::DataPacket r = consulta(m_operacional, QStringLiteral("Select RazaoSocial From CLIENTE where Cnpj=:Cnpj"), {Param{QStringLiteral("Cnpj"), cnpj}});
    return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
}

// Needs an edit in progress, but not necessarily a new sector. All choices go through the dataset
// fields, so the edits bound to them show the new values.
void TForm_SetorCliente_Novo::BitBtn_CidadeClick()
{
    ClientDataSet *s = ClientDataSet_Setor;
    if (!s->isEditing())
        return;
    QString codigo, cidade;
    if (!consultaCidade(codigo, cidade))
        return;
    s->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(codigo);
    s->fieldByName(QStringLiteral("Cidade"))->setValue(cidade);
    // For CLIENTE the city name replaces the sector name; for the other kinds it only fills a
    // blank one. With BAIRRO, "VILA MARIANA" is kept when SAO PAULO is chosen.
    if (ComboBox_Tipo->currentText() == u"CLIENTE" || s->fieldByName(QStringLiteral("Bairro"))->asString().trimmed().isEmpty())
        s->fieldByName(QStringLiteral("Bairro"))->setValue(cidade);
}

void TForm_SetorCliente_Novo::confirmar()
{
    ClientDataSet *s = ClientDataSet_Setor;
    // A value still being typed in the focused edit is brought into the row first, otherwise the
    // check and the post would miss it.
    cv::ui::commitDataControls(this);
    if (s->isEditing()) {
        // Only the CIDADE kind demands a city code. When it is missing the edit stays open, and
        // nothing is posted or sent.
        if (s->fieldByName(QStringLiteral("TipoDeSetor"))->asString().trimmed() == u"CID" &&
            s->fieldByName(QStringLiteral("CodigoDaCidade"))->asString().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Informe qual é a cidade"));
            return;
        }
        s->post();
    }
    // Outside the if on purpose: changes that were posted earlier and are still pending are sent
    // even when no edit is open.
    gravaPendentes(s);
    // Read again for the key the row holds after the send, which a new sector did not have before.
    leGrupos();
}

void TForm_SetorCliente_Novo::cancelar()
{
    // Acts on the sector dataset alone, since the clients are nested in it and their pending
    // changes belong to its rows.
    descartaPendentes(ClientDataSet_Setor);
}

// Deletes the sector shown in the second tab, not the row selected in the list. The server does it
// through a direct call, so there is no local removal to send or undo.
void TForm_SetorCliente_Novo::deletar()
{
    ClientDataSet *s = ClientDataSet_Setor;
    if (!s->active() || s->isEmpty())
        return;
    const shell::TConfig &c = shell::Config();
    // Either condition is enough: level 9 or the login MASTER. The refusal comes before the
    // confirmation question.
    if (c.Nivel.trimmed() != u"9" && c.Login.trimmed() != u"MASTER") {
        ui::showMessage(QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja excluir este Setor")))
        return;
    try {
        m_operacional->appServer().call(QStringLiteral("ExcluirSetor"), {s->fieldByName(QStringLiteral("ChaveDoSetor"))->asString()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // After a failed call the list and the sector stay as they were.
        return;
    }
    // The list is refreshed first, because abreSetor takes its key from it. If no rows are left,
    // the sector opens empty.
    BitBtn_PesquisarClick();
    abreSetor();
}

void TForm_SetorCliente_Novo::excluiCliente()
{
    ClientDataSet *c = ClientDataSet_SetorCliente;
    if (!c->active() || c->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir este Cliente")))
        return;
    // confirmar posts only while the sector is in edit, so the edit is opened before the client is
    // removed, and the removal goes out with the sector.
    if (!ClientDataSet_Setor->isEditing())
        ClientDataSet_Setor->edit();
    c->remove();
    // Sends the removal right away, together with any other change to the sector. The city check
    // in confirmar applies here too: a CIDADE sector without a city code keeps the removal
    // pending.
    confirmar();
}

} // namespace cv::registers
