/*
 * Holds the steps the load screens share, from searching for loads to moving documents between two
 * trees. A search runs from condicaoDasCargas, which turns the panel into SQL text and parameters,
 * to abreCargasDaFilial, which executes them and opens the nested items. A move starts with a drop
 * or a key on a tree made by novaArvore; copiaFilhos and podaVazios then serve the nodes, and
 * incluiItemDaLinha the rows behind them. Nothing is remembered here between calls: the caller's
 * data sets, trees and edit fields are changed in place.
 */
#include "loads/assembly/TelasDeCarga.h"

#include "loads/assembly/ArvoreDoTreeWidget.h"
#include "loads/assembly/CaminhoNaArvore.h"
#include "loads/assembly/Consultas.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace cv::loads::telas {

int nivelDoNo(const QTreeWidgetItem *no)
{
    int n = 0;
    // The count starts from the node's parent, so the node itself must not be null.
    for (const QTreeWidgetItem *p = no->parent(); p; p = p->parent())
        ++n;
    return n;
}

Aguarde::Aguarde(const QString &texto) { shell::MostraProcessa(texto); }
Aguarde::~Aguarde() { shell::FechaProcessa(); }

QString valorDe(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

namespace {
// Enter and move events have separate types but follow one rule. The source is null for a drag
// begun in another program, which is refused just like one from this same tree.
template <class E> void aceitaDeOutra(QTreeWidget *arvore, E *e)
{
    if (e->source() && e->source() != arvore)
        e->acceptProposedAction();
    else
        e->ignore();
}
} // namespace

void ArvoreDeDocumentos::dragEnterEvent(QDragEnterEvent *e) { aceitaDeOutra(this, e); }
void ArvoreDeDocumentos::dragMoveEvent(QDragMoveEvent *e) { aceitaDeOutra(this, e); }
void ArvoreDeDocumentos::dropEvent(QDropEvent *e)
{
    // The cast gives null when the drag did not start in a tree widget. A tree whose aoSoltar is
    // not set ignores drops as well.
    auto *origem = qobject_cast<QTreeWidget *>(e->source());
    if (!origem || origem == this || !aoSoltar) {
        e->ignore();
        return;
    }
    // the screen moves the node itself: the view's own move would copy it blindly
    e->setDropAction(Qt::IgnoreAction);
    // Plain accept keeps the action set above. acceptProposedAction would bring the proposed one
    // back, and after a move action the source view removes the dragged rows by itself.
    e->accept();
    // The node is the source tree's current item, not something read from the event. It is null
    // when that tree has no current item, so aoSoltar must cope with null.
    aoSoltar(origem->currentItem());
}

ArvoreDeDocumentos *novaArvore(QWidget *dono, const char *nome, QObject *filtro, std::function<void(QTreeWidgetItem *)> aoSoltar)
{
    // The parent dono owns the tree and deletes it with itself.
    auto *t = comNome(new ArvoreDeDocumentos(dono), nome);
    t->setHeaderHidden(true);
    t->setFont(QFont(QStringLiteral("Monospace")));
    t->setDragEnabled(true);
    t->setAcceptDrops(true);
    t->setDragDropMode(QAbstractItemView::DragDrop);
    t->setUniformRowHeights(true);
    t->installEventFilter(filtro);
    // Enter moves a node here: the main window's Enter-as-Tab leaves it to the tree
    ui::keepOwnEnter(t);
    t->aoSoltar = std::move(aoSoltar);
    return t;
}

PedidoDaTecla pedidoDaTecla(QTreeWidget *arvore, QEvent *evento)
{
    // An event filter receives every kind of event, so the type has to be tested before the cast
    // below. An empty tree asks for nothing, whatever the key.
    if (!arvore || evento->type() != QEvent::KeyPress || arvore->topLevelItemCount() == 0)
        return PedidoDaTecla::Nenhum;
    const auto *k = static_cast<QKeyEvent *>(evento);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    // Key_Return is the main key and Key_Enter the keypad's; both count.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return ctrl ? PedidoDaTecla::Detalhes : PedidoDaTecla::Move;
    if (ctrl && k->key() == Qt::Key_L)
        return PedidoDaTecla::Localiza;
    return PedidoDaTecla::Nenhum;
}

data::ClientDataSet *abreCargasDaFilial(data::ClientDataSet &cargas, const char *select, const QString &condicao,
                                        const Parametros &parametros)
{
    // Lives until the function returns, so the wait window also covers the opening of the nested
    // items.
    Aguarde espera(QStringLiteral("Procurando cargas. Aguarde..."));
    // The same data set serves one search after another: it is closed before the text changes, and
    // the parameters are set once the text naming them is in place.
    cargas.close();
    // The condition built by condicaoDasCargas begins with " and", so the select must already end
    // inside a where clause. The ordering has to come last.
    cargas.setCommandText(QString::fromUtf8(select) + condicao + QString::fromUtf8(consulta::OrdemDasCargas));
    cargas.setParam(QStringLiteral("Filial"), shell::Config().Filial.trimmed());
    for (const auto &[nome, valor] : parametros)
        cargas.setParam(nome, valor);
    cargas.open();
    data::ClientDataSet *itens = cargas.fieldByName(QStringLiteral("SQLDataSet_CargaItem"))->nestedDataSet();
    if (!itens->active())
        itens->open();
    return itens;
}

void completaChaveDaCarga(data::ClientDataSet &c)
{
    // The row is left in editing; posting it is up to the caller.
    if (!c.isEditing())
        c.edit();
    // valorDe trims, so a field holding only blanks is filled too, while a value already there is
    // kept.
    const auto vazio = [&](const char *n) { return valorDe(&c, n).isEmpty(); };
    if (vazio("FilialLancamento"))
        c.fieldByName(QStringLiteral("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
    if (vazio("NumeroDaCarga"))
        c.fieldByName(QStringLiteral("NumeroDaCarga"))->setValue(QLatin1String(CargaNova));
    if (vazio("Situacao"))
        c.fieldByName(QStringLiteral("Situacao"))->setValue(QLatin1String(CargaAguardando));
}

void desfazAlteracoes(data::ClientDataSet &carga, data::ClientDataSet *itens)
{
    // Open edits are cancelled first, the item's before the load's, and cancelUpdates then drops
    // what was already posted. A null itens is skipped.
    if (itens && itens->isEditing())
        itens->cancel();
    if (carga.isEditing())
        carga.cancel();
    carga.cancelUpdates();
}

std::pair<QString, Parametros> condicaoDasCargas(const PainelDeCargas &p)
{
    // Without a status the condition would read "in ()", which is not valid SQL in general. The
    // tick is set on the panel itself, so it shows what was searched.
    if (!p.abertas->isChecked() && !p.geradas->isChecked() && !p.exportadas->isChecked())
        p.abertas->setChecked(true);
    QStringList situacoes;
    if (p.abertas->isChecked())
        situacoes << QLatin1String(CargaAguardando);
    if (p.geradas->isChecked())
        situacoes << QLatin1String(CargaGerada);
    if (p.exportadas->isChecked())
        situacoes << QLatin1String(CargaExportada);
    QStringList marcas;
    Parametros parametros;
    for (int i = 0; i < situacoes.size(); ++i) {
        // Markers and parameters share their numbers: with open and exported ticked, the text gets
        // ":Situacao0, :Situacao1", bound to AGUARDANDO EXPORTACAO and CARGA EXPORTADA.
        marcas << QStringLiteral(":Situacao%1").arg(i);
        parametros.append({QStringLiteral("Situacao%1").arg(i), situacoes[i]});
    }
    QString condicao = QStringLiteral(" and (carga.Situacao in (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")) ");
    const QString tipo = p.tipo->currentText();
    if (tipo == QLatin1String("POR INTERVALO DE CARGA")) {
        // Pads the initial number and fills an empty final before the two are read below.
        saiuDaCargaInicial(p.inicial, p.final);
        condicao += QString::fromUtf8(consulta::PorIntervalo);
        parametros.append({QStringLiteral("CargaIni"), p.inicial->text()});
        parametros.append({QStringLiteral("CargaFim"), p.final->text()});
    } else if (tipo == QLatin1String("POR MOTORISTA")) {
        // A mask without digits adds no condition, so loads of all drivers are found. The
        // parameter takes the mask's value unchanged.
        if (!shell::SoNumeros(p.motorista->value()).isEmpty()) {
            condicao += QString::fromUtf8(consulta::PorMotorista);
            parametros.append({QStringLiteral("Motorista"), p.motorista->value()});
        }
    } else if (tipo == QLatin1String("POR VEICULO")) {
        const QString placa = p.veiculo->value();
        // The hyphen is ignored when testing for an empty plate, since it may belong to the mask,
        // but stays in the parameter: ABC-1234 is searched with it.
        if (!shell::RemoveCaracteres(placa, QStringLiteral(" -_")).isEmpty()) {
            condicao += QString::fromUtf8(consulta::PorVeiculo);
            parametros.append({QStringLiteral("Placa"), shell::RemoveCaracteres(placa, QStringLiteral(" _"))});
        }
    } else {
        // Any other text in the combo lands here. Both days count in full, from 00:00:00 of the
        // first to 23:59:59 of the last.
        condicao += QString::fromUtf8(consulta::PorData);
        parametros.append({QStringLiteral("DataInicial"), QDateTime(p.dataInicial->date(), QTime(0, 0))});
        parametros.append({QStringLiteral("DataFinal"), QDateTime(p.dataFinal->date(), QTime(23, 59, 59))});
    }
    return {condicao, parametros};
}

namespace {
QString comZerosOuUm(const QString &texto)
{
    try {
        // Adding 0 uses the increment for its padding alone: "5" becomes "000000000005". Text that
        // cannot be converted falls back to 1.
        return shell::IncrementaComZeros(texto.trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        return shell::IncrementaComZeros(QStringLiteral("1"), 0, 12);
    }
}
} // namespace

void saiuDaCargaInicial(QLineEdit *inicial, QLineEdit *final)
{
    inicial->setText(comZerosOuUm(inicial->text()));
    // Texts are compared here, which follows the numbers only at equal width: "000000000009" sorts
    // before "000000000010", but "9" sorts after "10".
    if (final->text().trimmed().isEmpty() || final->text() < inicial->text())
        final->setText(inicial->text());
}

void saiuDaCargaFinal(QLineEdit *inicial, QLineEdit *final)
{
    final->setText(comZerosOuUm(final->text()));
    // An initial number filled from the final equals it, so the check below then passes.
    if (inicial->text().trimmed().isEmpty())
        inicial->setText(final->text());
    if (final->text() < inicial->text()) {
        ui::messageBox(QString::fromUtf8("Intervalo inválido!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        final->setFocus();
    }
}

void copiaFilhos(ArvoreDoTreeWidget &alvo, QTreeWidgetItem *de, QTreeWidgetItem *para)
{
    for (int i = 0; i < de->childCount(); ++i) {
        QTreeWidgetItem *filho = de->child(i);
        // A child found by its text is reused with its own row data, and the recursion adds
        // beneath it only what is missing.
        auto *novo = static_cast<QTreeWidgetItem *>(procuraFilho(alvo, para, filho->text(0)));
        // Under a top-level node the level passed is 0 + 2 = 2, while nivelDoNo of the new child
        // would be 1: the two counts are not interchangeable.
        if (!novo)
            novo = static_cast<QTreeWidgetItem *>(alvo.adiciona(para, filho->text(0), filho->data(0, PapelDaLinha), nivelDoNo(para) + 2));
        // The source nodes are only read; taking them out of their tree is left to the caller.
        copiaFilhos(alvo, filho, novo);
    }
}

void podaVazios(QTreeWidgetItem *pai)
{
    // Deleting an item also detaches it from its parent, whose childCount then tells whether it
    // goes too. The parent must be read before the delete, and callers must not use pai or a
    // pruned ancestor afterwards.
    while (pai && pai->childCount() == 0) {
        QTreeWidgetItem *acima = pai->parent();
        delete pai;
        pai = acima;
    }
}

void incluiItemDaLinha(data::ClientDataSet &itens, data::ClientDataSet &documentos, int linha, const QString &filial,
                       const QString &numero, const char *colunaDaFilial)
{
    try {
        itens.append();
        for (int i = 0; i < itens.fieldCount(); ++i) {
            data::Field *f = itens.field(i);
            // Columns are matched by name. A null value is skipped, so the field keeps what append
            // gave it.
            if (const data::Field *origem = documentos.findField(f->fieldName()); origem && !documentos.valueAt(linha, origem).isNull())
                f->setValue(documentos.valueAt(linha, origem));
        }
        // The key is set after the copy because the document row has load columns of its own,
        // whose values would otherwise overwrite it.
        itens.fieldByName(QStringLiteral("FilialLancamento"))->setValue(filial);
        itens.fieldByName(QStringLiteral("NumeroDaCarga"))->setValue(numero);
        itens.post();
        // linha counts from 0 and the record number from 1: row 0 is record 1.
        documentos.setRecNo(linha + 1);
        documentos.edit();
        documentos.fieldByName(QLatin1String(colunaDaFilial))->setValue(filial);
        documentos.fieldByName(QStringLiteral("NumeroDaCarga"))->setValue(numero);
        documentos.post();
    } catch (const std::exception &e) {
        // The failure may come before append has opened a row, hence the test. The exception ends
        // here, so the caller gets no sign of it beyond the message shown.
        if (itens.isEditing())
            itens.cancel();
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void localizaDocumento(QTreeWidget *arvore, const QString &numero, const std::function<bool(const QTreeWidgetItem *)> &ehDocumento)
{
    // A blank number is refused, as it would match any text containing blanks. Blanks around a
    // typed number are not removed and take part in the match.
    const QString procurado = numero.left(12).toUpper();
    if (procurado.trimmed().isEmpty())
        return;
    // The walk starts at the top each time, so repeating the same number finds the same document
    // again.
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        if (ehDocumento(*it) && (*it)->text(0).toUpper().contains(procurado)) {
            arvore->setCurrentItem(*it);
            arvore->scrollToItem(*it);
            return;
        }
    ui::messageBox(QString::fromUtf8("Pedido/NF não encontrada!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}

} // namespace cv::loads::telas
