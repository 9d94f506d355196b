/*
 * Runs the small checklist catalogues (conditions, equipment, products) as one register screen
 * driven by a definition. Each derived class only passes its names, texts and link query; the base
 * builds the configuration from them and replaces the confirmation hook. Before a deletion is put
 * to the user, that hook asks the server whether the entry is still used and refuses it if so.
 */
#include "registers/CatalogoCheckList.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/RegrasFrota.h"
#include <QTabWidget>

namespace cv::registers {

namespace {

// Names are decoded as Latin-1 and the texts for the user as UTF-8, so accents belong only in the
// caption, the question and the refusal.
ui::RegisterConfig configuracaoCatalogoCheckList(const DefinicaoDoCatalogo &d, remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QString::fromLatin1(d.objeto);
    c.caption = QString::fromUtf8(d.legenda);
    c.dataSet = new data::ClientDataSet;
    c.connection = cadastro;
    c.provider = QString::fromLatin1(d.provider);
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.captions.novo = QStringLiteral("Novo");
    c.captions.confirmar = QStringLiteral("Salvar");
    c.captions.cancelar = QStringLiteral("Cancelar");
    c.captions.deletar = QStringLiteral("Deletar");
    c.captions.fechar = QStringLiteral("Fechar");
    c.deleteQuestion = QString::fromUtf8(d.pergunta);
    c.columns = {{QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}};
    c.fields = {campo(d.chave, "Codigo"), campo("Descricao", "Descrição")};
    // The value goes into both the grid and the form. Of the catalogues below, only the products
    // ask for it.
    if (d.comValor) {
        c.columns.append({QStringLiteral("Valor"), QStringLiteral("Valor"), 90, QStringLiteral("###,##0.00")});
        c.fields.append(campo("Valor", "Valor"));
    }
    return c;
}

} // namespace

CatalogoCheckList::CatalogoCheckList(const DefinicaoDoCatalogo &def, remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoCatalogoCheckList(def, conexao(cadastro, Servidor::OperacionalCadastro)), parent), m_def(def),
      m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro))
{
    dataSet()->setObjectName(QStringLiteral("ClientDataSet_") + QString::fromLatin1(def.tabela));
    pageControl()->setTabText(1, QStringLiteral("Manutenção"));
    ChaveDoServidor(this, def.chave);
    // A refusal is shown and answered as a "no", so the user is never asked about an entry that is
    // in use.
    m_config.confirm = [this](const QString &pergunta) {
        const QString recusa = RecusaDeExclusao();
        if (!recusa.isEmpty()) {
            ui::showMessage(recusa);
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
    });
}

// Answers why the current row can't be deleted, or an empty text when nothing uses it or there is
// no current row.
QString CatalogoCheckList::RecusaDeExclusao()
{
    data::ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->isEmpty())
        return {};
    const QString chave = QString::fromLatin1(m_def.chave);
    // The key name serves as both field name and parameter name, so the placeholder in the link
    // query must be spelled like it, as in Condicao and :Condicao.
    const data::DataPacket p = consulta(m_cadastro, QString::fromLatin1(m_def.sqlDoVinculo), {data::Param{chave, ds->fieldByName(chave)->value()}});
    if (p.rows.isEmpty())
        return {};
    // Only the first link is named. The queries order by filial and codigo, so with links 1/7 and
    // 2/3 the message cites codigo 7 of filial 1. The columns come as filial, codigo and are
    // passed on in the opposite order.
    const data::Row &r = p.rows.first();
    return QString::fromUtf8(m_def.recusa) + VinculoDoCheckList(r.value(1).toString(), r.value(0).toString()) + u'.';
}

// The definition is filled by position: object name, caption, provider, table, key, link query,
// refusal, question and whether there is a value. The refusal ends in a space because the link's
// text is appended to it.
TForm_CadastroCondicao::TForm_CadastroCondicao(remote::ConnectionBroker *cadastro, QWidget *parent)
    : CatalogoCheckList({"Form_CadastroCondicao", "Cadastro de Condições", "DataSetProvider_ChkListCondicao", "CheckListCondicao", "Condicao",
                         "select filial, codigo from CheckListItemCondicao where Condicao = :Condicao order by filial, codigo",
                         "Não é possível excluir esta condição. Ela está sendo\rutilizada pelo CheckList ", "Deseja deletar essa condição?", false},
                        cadastro, parent)
{
}

// Same shape as the conditions, with the link looked up in CheckListItemEquipamento.
TForm_CadastroEquipamento::TForm_CadastroEquipamento(remote::ConnectionBroker *cadastro, QWidget *parent)
    : CatalogoCheckList({"Form_CadastroEquipamento", "Cadastro de Equipamentos", "DataSetProvider_ChkListEquipamento", "CheckListEquipamento",
                         "Equipamento", "select filial, codigo from CheckListItemEquipamento where equipamento = :Equipamento order by filial, codigo",
                         "Não é possível excluir este equipamento. Ele está sendo\rutilizado pelo CheckList ", "Deseja deletar esse equipamento?",
                         false},
                        cadastro, parent)
{
}

// Products are tied to kits and not to checklists, so the link query reads CheckListKitProduto and
// the refusal speaks of a kit. The key is CodigoDoProduto, unlike the table name, and the last
// value turns on the Valor column.
TForm_CadastroProduto::TForm_CadastroProduto(remote::ConnectionBroker *cadastro, QWidget *parent)
    : CatalogoCheckList({"Form_CadastroProduto", "Cadastro de Produtos", "DataSetProvider_ChkListProduto", "CheckListProduto", "CodigoDoProduto",
                         "select filial, codigo from CheckListKitProduto where codigodoproduto = :CodigoDoProduto order by filial, codigo",
                         "Não é possível excluir este produto. Ele está sendo\rutilizado pelo Kit ", "Deseja deletar esse produto?", true},
                        cadastro, parent)
{
}

} // namespace cv::registers
