/*
 * Builds the entry's dialogs for places: the city change, the pickup and delivery addresses, and
 * the choice of destination branch. The city dialog owns its dataset and searches by code or by
 * state and name; leaving a field runs the search, a hit enables OK, and OK keeps the code of the
 * current row. The address dialogs share a base that edits a dataset handed in by the caller, with
 * every button action passing through one error handler. The branch dialog only shows the caller's
 * dataset, and its current row is the answer.
 */
#include "invoices/LocaisDoLancamento.h"

#include "invoices/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/CidadeCadastro.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::invoices {

using data::ClientDataSet;

namespace {

QString u8Locais(const char *t) { return QString::fromUtf8(t); }

QPushButton *botaoDosLocais(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(u8Locais(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit *editDosLocais(QWidget *pai, const char *nome, bool soLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(soLeitura);
    return e;
}

// Escapes the LIKE wildcards of a typed name, so "SAO_" finds only names with an underscore.
QString semCuringas(const QString &t)
{
    QString r;
    for (QChar c : t) {
        // The backslash is escaped too, otherwise a typed one would act on the character after it.
        // "A_B%" becomes "A\_B\%". The query must treat the backslash as its LIKE escape
        // character.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

} // namespace

// --- city change ----------------------------------------------------------------------------------

TForm_NotaFiscalAlteraCidade::TForm_NotaFiscalAlteraCidade(remote::ConnectionBroker *operacional, const QString &ufAtual,
                                                           const QString &cidadeAtual, const QString &titulo,
                                                           const PartesDaCidade &partes, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_NotaFiscalAlteraCidade"));
    setWindowTitle(u8Locais("Alteração de Cidade"));
    // The window's searches run on the operational server: a socket that is down is connected
    // again with the session's own credential before the first search.
    if (auto *s = shell::dmConexao().socket(QStringLiteral("SocketConnection_Operacional")); s && !operacional && !s->connected()) {
        // A failed reconnection is swallowed so that the window still opens. A caller that passes
        // its own broker skips this step entirely.
        try {
            shell::dmConexao().conecta(*s, true);
        } catch (const std::exception &) {
        }
    }
    ClientDataSet_Cidade = new ClientDataSet(this);
    ClientDataSet_Cidade->setObjectName(QStringLiteral("ClientDataSet_Cidade"));
    // The broker given by the caller takes precedence; the session's operational one is used only
    // when that is null.
    ClientDataSet_Cidade->setRemoteServer(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional);
    ClientDataSet_Cidade->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *l = new QVBoxLayout(this);
    Label_Titulo = new QLabel(titulo, this);
    Label_Titulo->setObjectName(QStringLiteral("Label_Titulo"));
    QFont f = Label_Titulo->font();
    f.setBold(true);
    Label_Titulo->setFont(f);
    l->addWidget(Label_Titulo);

    auto *g = new QGridLayout;
    Edit_UfAtual = editDosLocais(this, "Edit_UfAtual", true);
    Edit_UfAtual->setText(ufAtual.trimmed());
    Edit_UfAtual->setMaximumWidth(40);
    Edit_CidadeAtual = editDosLocais(this, "Edit_CidadeAtual", true);
    Edit_CidadeAtual->setText(cidadeAtual.trimmed());
    g->addWidget(new QLabel(u8Locais("Cidade atual"), this), 0, 0);
    g->addWidget(Edit_UfAtual, 0, 1);
    g->addWidget(Edit_CidadeAtual, 0, 2);
    Label_Remetente = new QLabel(partes.remetente.trimmed() + QStringLiteral(" - ") + partes.cidadeDoRemetente.trimmed()
                                     + QStringLiteral(" / ") + partes.ufDoRemetente.trimmed(),
                                 this);
    Label_Remetente->setObjectName(QStringLiteral("Label_Remetente"));
    Label_Destinatario = new QLabel(partes.destinatario.trimmed() + QStringLiteral(" - ") + partes.cidadeDoDestinatario.trimmed()
                                        + QStringLiteral(" / ") + partes.ufDoDestinatario.trimmed(),
                                    this);
    Label_Destinatario->setObjectName(QStringLiteral("Label_Destinatario"));
    g->addWidget(new QLabel(u8Locais("Remetente"), this), 1, 0);
    g->addWidget(Label_Remetente, 1, 1, 1, 2);
    g->addWidget(new QLabel(u8Locais("Destinatário"), this), 2, 0);
    g->addWidget(Label_Destinatario, 2, 1, 1, 2);
    l->addLayout(g);

    RadioButton_Codigo = new QRadioButton(u8Locais("Pesquisa por Código da Cidade"), this);
    RadioButton_Codigo->setObjectName(QStringLiteral("RadioButton_Codigo"));
    RadioButton_CidadeUf = new QRadioButton(u8Locais("Pesquisa por Cidade + UF"), this);
    RadioButton_CidadeUf->setObjectName(QStringLiteral("RadioButton_CidadeUf"));
    // Checked before the toggled signal is connected below, because modo() touches edits and
    // buttons that do not exist yet. The call at the end of the constructor applies this first
    // mode.
    RadioButton_Codigo->setChecked(true);
    auto *modos = new QHBoxLayout;
    modos->addWidget(RadioButton_Codigo);
    modos->addWidget(RadioButton_CidadeUf);
    l->addLayout(modos);

    auto *busca = new QHBoxLayout;
    Edit_Codigo = editDosLocais(this, "Edit_Codigo");
    // Six characters is also the width to which Edit_CodigoExit pads the code.
    Edit_Codigo->setMaxLength(6);
    Edit_Uf = editDosLocais(this, "Edit_Uf");
    Edit_Uf->setMaxLength(2);
    Edit_Uf->setMaximumWidth(40);
    Edit_Cidade = editDosLocais(this, "Edit_Cidade");
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Codigo, Edit_Uf, Edit_Cidade})
        busca->addWidget(w);
    l->addLayout(busca);

    auto *achada = new QHBoxLayout;
    BitBtn_Anterior = botaoDosLocais(this, "BitBtn_Anterior", "<  F10");
    BitBtn_Proximo = botaoDosLocais(this, "BitBtn_Proximo", ">  F11");
    Edit_CidadeEncontrada = editDosLocais(this, "Edit_CidadeEncontrada", true);
    Label_Encontradas = new QLabel(this);
    Label_Encontradas->setObjectName(QStringLiteral("Label_Encontradas"));
    achada->addWidget(BitBtn_Anterior);
    achada->addWidget(Edit_CidadeEncontrada, 1);
    achada->addWidget(BitBtn_Proximo);
    achada->addWidget(Label_Encontradas);
    l->addLayout(achada);

    auto *botoes = new QHBoxLayout;
    BitBtn_NovaCidade = botaoDosLocais(this, "BitBtn_NovaCidade", "Incluir uma Nova Cidade - F5");
    BitBtn_OK = botaoDosLocais(this, "BitBtn_OK", "OK");
    BitBtn_OK->setToolTip(u8Locais("Aceitar a Nova Cidade"));
    BitBtn_Cancelar = botaoDosLocais(this, "BitBtn_Cancelar", "Cancelar");
    botoes->addWidget(BitBtn_NovaCidade);
    botoes->addStretch();
    botoes->addWidget(BitBtn_OK);
    botoes->addWidget(BitBtn_Cancelar);
    l->addLayout(botoes);
    // In a QDialog, Enter in a line edit would otherwise press an auto-default button, which could
    // close the window in the middle of a search.
    for (QPushButton *b : {BitBtn_OK, BitBtn_Cancelar, BitBtn_NovaCidade, BitBtn_Anterior, BitBtn_Proximo})
        b->setAutoDefault(false);

    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // this one toggles on either choice.
    connect(RadioButton_Codigo, &QRadioButton::toggled, this, [this] { modo(); });
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] {
        // The code must be read before accept(), because accept() ends in done(), which closes the
        // dataset. The row taken is the current one, so browsing with the arrow buttons decides
        // which city is accepted.
        if (ClientDataSet_Cidade->active() && !ClientDataSet_Cidade->isEmpty())
            m_codigo = ClientDataSet_Cidade->fieldByName(QStringLiteral("CodigoDaCidade"))->asString().trimmed();
        accept();
    });
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn_NovaCidade, &QPushButton::clicked, this, [this] { BitBtn_NovaCidadeClick(); });
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Cidade->active()) {
            // Moving the cursor is what changes the choice; the read-only edit merely follows it
            // through mostraCidade().
            ClientDataSet_Cidade->prior();
            mostraCidade();
        }
    });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_Cidade->active()) {
            ClientDataSet_Cidade->next();
            mostraCidade();
        }
    });
    // Edit_Uf has no exit handler: the state is read only when Edit_Cidade is left, so it has to
    // be typed before the name.
    ui::onFieldExit(Edit_Codigo, [this] { Edit_CodigoExit(); });
    ui::onFieldExit(Edit_Cidade, [this] { Edit_CidadeExit(); });
    // Typing makes the last result stale, so OK stays off until a search succeeds again.
    // textEdited does not fire for setText(), so the padding of the code in Edit_CodigoExit does
    // not switch OK off.
    for (QLineEdit *e : {Edit_Codigo, Edit_Uf, Edit_Cidade})
        connect(e, &QLineEdit::textEdited, this, [this] { BitBtn_OK->setEnabled(false); });
    modo();
}

void TForm_NotaFiscalAlteraCidade::modo()
{
    const bool porCodigo = RadioButton_Codigo->isChecked();
    Edit_Codigo->setVisible(porCodigo);
    Edit_Uf->setVisible(!porCodigo);
    Edit_Cidade->setVisible(!porCodigo);
    BitBtn_Anterior->setVisible(!porCodigo);
    BitBtn_Proximo->setVisible(!porCodigo);
    // A city found in the other mode does not carry over; OK needs a new search in this one.
    BitBtn_OK->setEnabled(false);
    (porCodigo ? Edit_Codigo : Edit_Uf)->setFocus();
}

// Shows the current row as city and state, for example "Campinas-SP", and clears the edit when
// there is no open row, so an earlier result does not linger after a failed search.
void TForm_NotaFiscalAlteraCidade::mostraCidade()
{
    ClientDataSet *c = ClientDataSet_Cidade;
    if (!c->active() || c->isEmpty()) {
        Edit_CidadeEncontrada->clear();
        return;
    }
    Edit_CidadeEncontrada->setText(c->fieldByName(QStringLiteral("Cidade"))->asString().trimmed() + QStringLiteral("-")
                                   + c->fieldByName(QStringLiteral("Uf"))->asString().trimmed());
}

// Common end of both searches, called with the dataset already open. It refreshes the count and
// the found city first, then either enables and focuses OK, or shows the message, disables OK and
// returns the focus to the field of the active mode.
void TForm_NotaFiscalAlteraCidade::achou(bool sim)
{
    const int n = sim ? ClientDataSet_Cidade->recordCount() : 0;
    Label_Encontradas->setText(QString::number(n) + u8Locais(" Cidade(s) encontrada(s)"));
    mostraCidade();
    if (!sim) {
        ui::showMessage(u8Locais("Cidade não Encontrada, Verifique"));
        BitBtn_OK->setEnabled(false);
        (RadioButton_Codigo->isChecked() ? Edit_Codigo : Edit_Cidade)->setFocus();
        return;
    }
    BitBtn_OK->setEnabled(true);
    BitBtn_OK->setFocus();
}

void TForm_NotaFiscalAlteraCidade::Edit_CodigoExit()
{
    QString codigo = Edit_Codigo->text().trimmed();
    if (codigo.isEmpty()) {
        // An empty code runs no search and moves to Cancel, so the typist can leave the field
        // without a message.
        BitBtn_Cancelar->setFocus();
        return;
    }
    try {
        // An increment of 0 only pads: "123" becomes "000123", the form used as the query
        // parameter. An exception here is reported as non-numeric input, and the field is cleared
        // for another try.
        codigo = shell::IncrementaComZeros(codigo, 0, 6);
    } catch (const std::exception &) {
        ui::showMessage(u8Locais("Utilize apenas Números para este Campo!"));
        Edit_Codigo->clear();
        Edit_Codigo->setFocus();
        return;
    }
    Edit_Codigo->setText(codigo);
    // Both searches share this dataset, so it is closed before the command changes, and the
    // parameters are cleared so that Uf and Cidade from a name search do not stay behind in a
    // search by code.
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->setCommandText(QLatin1String(consulta::CidadePeloCodigo));
    ClientDataSet_Cidade->params().clear();
    ClientDataSet_Cidade->setParam(QStringLiteral("CodigoDaCidade"), codigo);
    ClientDataSet_Cidade->open();
    achou(!ClientDataSet_Cidade->isEmpty());
}

void TForm_NotaFiscalAlteraCidade::Edit_CidadeExit()
{
    ClientDataSet_Cidade->close();
    ClientDataSet_Cidade->setCommandText(QLatin1String(consulta::CidadesPeloNome));
    ClientDataSet_Cidade->params().clear();
    ClientDataSet_Cidade->setParam(QStringLiteral("Uf"), Edit_Uf->text().trimmed());
    // The wildcard is added after the escaping, so it alone stays active and the search matches by
    // prefix: "SAO" is sent as "SAO%".
    ClientDataSet_Cidade->setParam(QStringLiteral("Cidade"), semCuringas(Edit_Cidade->text().trimmed()) + QLatin1Char('%'));
    ClientDataSet_Cidade->open();
    achou(!ClientDataSet_Cidade->isEmpty());
}

// Opens the city register inside a modal dialog of its own. No result comes back from it: a city
// added there has to be searched for in this window before OK can take it.
void TForm_NotaFiscalAlteraCidade::BitBtn_NovaCidadeClick()
{
    QDialog janela(this);
    janela.setWindowTitle(u8Locais("Cadastro de Cidades"));
    auto *l = new QVBoxLayout(&janela);
    auto *cadastro = new registers::TForm_CidadeCadastro(nullptr, &janela);
    // The host dialog owns the register as its child and destroys it on return. With
    // delete-on-close set, the register would destroy itself when closed, while the host is still
    // using it.
    cadastro->setAttribute(Qt::WA_DeleteOnClose, false);
    l->addWidget(cadastro);
    janela.resize(900, 600);
    // Without a screen the pointer is null, and the dialog keeps its default position.
    if (QScreen *s = QApplication::primaryScreen())
        janela.move(s->availableGeometry().center() - janela.rect().center());
    ui::runModal(janela);
}

void TForm_NotaFiscalAlteraCidade::keyPressEvent(QKeyEvent *e)
{
    // The shortcuts go through the buttons' own click(), so a key and its button run the same
    // handler, and a disabled button ignores its key.
    if (e->key() == Qt::Key_Escape) {
        BitBtn_Cancelar->click();
        return;
    }
    if (e->key() == Qt::Key_F5) {
        BitBtn_NovaCidade->click();
        return;
    }
    if (e->key() == Qt::Key_F10 || e->key() == Qt::Key_F11) {
        (e->key() == Qt::Key_F10 ? BitBtn_Anterior : BitBtn_Proximo)->click();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Accepting and rejecting both end here, so the cleanup is written once. Any result other than
// Accepted empties m_codigo, so a cancelled window leaves no code from an earlier OK.
void TForm_NotaFiscalAlteraCidade::done(int r)
{
    if (r != QDialog::Accepted)
        m_codigo.clear();
    for (QLineEdit *e : {Edit_Codigo, Edit_Uf, Edit_Cidade, Edit_CidadeEncontrada})
        e->clear();
    // Runs after the OK handler has copied the code; closing any earlier would lose the chosen
    // row.
    ClientDataSet_Cidade->close();
    QDialog::done(r);
}

// --- address windows ---------------------------------------------------------------------------

JanelaDeEndereco::JanelaDeEndereco(ClientDataSet *endereco, const QString &titulo, QWidget *parent)
    : QDialog(parent), m_ds(endereco)
{
    setWindowTitle(titulo);
    auto *l = new QVBoxLayout(this);
    auto *nav = new QHBoxLayout;
    Navegador_Novo = botaoDosLocais(this, "Navegador_Novo", "&Novo F5");
    Navegador_Confirmar = botaoDosLocais(this, "Navegador_Confirmar", "&Confirmar F6");
    Navegador_Cancelar = botaoDosLocais(this, "Navegador_Cancelar", "C&ancelar F7");
    Navegador_Deletar = botaoDosLocais(this, "Navegador_Deletar", "&Deletar F8");
    for (QPushButton *b : {Navegador_Novo, Navegador_Confirmar, Navegador_Cancelar, Navegador_Deletar}) {
        b->setAutoDefault(false);
        nav->addWidget(b);
    }
    nav->addStretch();
    l->addLayout(nav);
    m_campos = new QWidget(this);
    // The layout installs itself on m_campos and is fetched back by campo(), which the derived
    // constructors call to add their rows.
    new QGridLayout(m_campos);
    l->addWidget(m_campos);
    auto *fim = new QHBoxLayout;
    BitBtn_OK = botaoDosLocais(this, "BitBtn_OK", "OK");
    BitBtn_OK->setAutoDefault(false);
    fim->addStretch();
    fim->addWidget(BitBtn_OK);
    l->addLayout(fim);
    connect(Navegador_Novo, &QPushButton::clicked, this, [this] { acao([this] { m_ds->append(); }); });
    connect(Navegador_Confirmar, &QPushButton::clicked, this, [this] {
        // Confirming with no edit under way does nothing, since post() is called only while the
        // dataset is inserting or editing.
        acao([this] {
            if (m_ds->isEditing())
                m_ds->post();
        });
    });
    connect(Navegador_Cancelar, &QPushButton::clicked, this, [this] { acao([this] { m_ds->cancel(); }); });
    connect(Navegador_Deletar, &QPushButton::clicked, this, [this] {
        acao([this] {
            if (!m_ds->isEmpty() && ui::askYesNo(u8Locais("Confirma a exclusão?")))
                m_ds->remove();
        });
    });
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] {
        // post() and accept() share one action on purpose: if the post throws, accept() is skipped
        // and the window stays open with the typed data.
        acao([this] {
            if (m_ds->isEditing())
                m_ds->post();
            accept();
        });
    });
}

// Runs a button's action and keeps dataset failures from escaping into Qt's event loop. A
// SilentAbort ends the action without a word and a DataSetError is shown as a message; other
// exceptions are not caught here.
void JanelaDeEndereco::acao(const std::function<void()> &f)
{
    try {
        f();
    } catch (const data::SilentAbort &) {
    } catch (const data::DataSetError &erro) {
        ui::showMessage(erro.message());
    }
}

ui::DBEdit *JanelaDeEndereco::campo(const char *nome, const char *rotulo, const char *campo)
{
    // The cast relies on the constructor having given m_campos a QGridLayout.
    auto *g = static_cast<QGridLayout *>(m_campos->layout());
    auto *e = new ui::DBEdit(m_campos);
    e->setObjectName(QLatin1String(nome));
    e->setDataField(m_ds, QLatin1String(campo));
    // An empty QGridLayout already reports one row, so the first field lands on row 1, the next on
    // row 2, and so on in the order of the calls.
    const int linha = g->rowCount();
    g->addWidget(new QLabel(u8Locais(rotulo), m_campos), linha, 0);
    g->addWidget(e, linha, 1);
    return e;
}

// Closes the window as rejected when the field is left blank. The text passed as vazio is for
// masked fields, whose separators remain when nothing is typed, so that trimming alone would not
// find them empty.
void JanelaDeEndereco::fechaQuandoVazio(ui::DBEdit *e, const QString &vazio)
{
    ui::onFieldExit(e, [this, e, vazio] {
        if (e->text() == vazio || e->text().trimmed().isEmpty())
            reject();
    });
}

void JanelaDeEndereco::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: Navegador_Novo->click(); return;
    case Qt::Key_F6: Navegador_Confirmar->click(); return;
    case Qt::Key_F7: Navegador_Cancelar->click(); return;
    case Qt::Key_F8: Navegador_Deletar->click(); return;
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(e);
    }
}

TForm_LocalDeSaida::TForm_LocalDeSaida(ClientDataSet *localDeSaida, QWidget *parent)
    : JanelaDeEndereco(localDeSaida, u8Locais("Local de Saida das Mercadorias"), parent)
{
    setObjectName(QStringLiteral("Form_LocalDeSaida"));
    // The order of these calls sets both the rows on the screen and the Tab order, since Qt
    // follows the order of creation by default.
    DBEdit_Cnpj = campo("DBEdit_Cnpj", "Cnpj", "Cnpj");
    DBEdit_Inscricao = campo("DBEdit_Inscricao", "Inscrição Estadual", "Inscricao");
    DBEdit_TipoDeEndereco = campo("DBEdit_TipoDeEndereco", "Tipo", "TipoDeEndereco");
    DBEdit_Endereco = campo("DBEdit_Endereco", "Endereço", "Endereco");
    DBEdit_Numero = campo("DBEdit_Numero", "Número", "Numero");
    DBEdit_Bairro = campo("DBEdit_Bairro", "Bairro", "Bairro");
    DBEdit_Cidade = campo("DBEdit_Cidade", "Cidade", "Cidade");
    DBEdit_Uf = campo("DBEdit_Uf", "UF", "Uf");
    DBEdit_Cep = campo("DBEdit_Cep", "Cep", "Cep");
    // The separators alone, with blanks in the fourteen digit positions, count as an empty CNPJ.
    // This text must match exactly what the edit shows when blank.
    fechaQuandoVazio(DBEdit_Cnpj, QStringLiteral("  .   .   /    -  "));
    DBEdit_Cnpj->setFocus();
}

TForm_LocalDeEntrega::TForm_LocalDeEntrega(ClientDataSet *localDeEntrega, QWidget *parent)
    : JanelaDeEndereco(localDeEntrega, u8Locais("Local de Entrega"), parent)
{
    setObjectName(QStringLiteral("Form_LocalDeEntrega"));
    DBEdit_TipoDeEndereco = campo("DBEdit_TipoDeEndereco", "Tipo", "TipoDeEndereco");
    DBEdit_Endereco = campo("DBEdit_Endereco", "Endereço", "Endereco");
    DBEdit_Numero = campo("DBEdit_Numero", "Número", "Numero");
    DBEdit_Bairro = campo("DBEdit_Bairro", "Bairro", "Bairro");
    DBEdit_Cidade = campo("DBEdit_Cidade", "Cidade", "Cidade");
    DBEdit_Uf = campo("DBEdit_Uf", "UF", "Uf");
    DBEdit_Cep = campo("DBEdit_Cep", "Cep", "Cep");
    // An empty text is enough here, because the helper's own trim already catches a field holding
    // only blanks.
    fechaQuandoVazio(DBEdit_TipoDeEndereco, QString());
    DBEdit_TipoDeEndereco->setFocus();
}

// --- destination branch -------------------------------------------------------------------------

TForm_FilialDestino::TForm_FilialDestino(ClientDataSet *possiveisFiliais, QWidget *parent) : QDialog(parent), m_ds(possiveisFiliais)
{
    setObjectName(QStringLiteral("Form_FilialDestino"));
    setWindowTitle(u8Locais("Filial destino"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(u8Locais("Informe qual será o destino"), this));
    // The grid works on the caller's dataset, so selecting a row moves that dataset's cursor,
    // which filial() reads later.
    DBGrid_Filiais = shell::CriaGradeConsulta(this, possiveisFiliais,
                                              {{QStringLiteral("Filial"), {}, 60, {}}, {QStringLiteral("Sigla"), {}, 120, {}}},
                                              QStringLiteral("DBGrid_Filiais"));
    l->addWidget(DBGrid_Filiais);
    auto *b = new QHBoxLayout;
    BitBtn_OK = botaoDosLocais(this, "BitBtn_OK", "OK");
    BitBtn_Cancelar = botaoDosLocais(this, "BitBtn_Cancelar", "Cancelar");
    b->addStretch();
    b->addWidget(BitBtn_OK);
    b->addWidget(BitBtn_Cancelar);
    l->addLayout(b);
    connect(BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the row current at the time of the call, so it must be called before the caller closes or
// moves the dataset. Cancelling does not change the answer, so the caller has to check the
// dialog's result first. A closed or empty dataset gives an empty text.
QString TForm_FilialDestino::filial() const
{
    if (!m_ds->active() || m_ds->isEmpty())
        return {};
    return m_ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
}

} // namespace cv::invoices
