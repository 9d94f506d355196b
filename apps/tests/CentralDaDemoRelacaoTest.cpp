// The service centre's delivery-list panel on a fresh demo database, opened from its menu row: the
// demo's pickup on the open partner list, a bill of the delivery area and another pickup on the
// open delivery list, each read back on the server, and a second double click on the same list
// refused before any call.
#include "appserver/db/Database.h"
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/CentralDeAtendimento.h"
#include "service/PainelDaRelacao.h"
#include "tests/support/ServerFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString tr8(const char *t) { return QString::fromUtf8(t); }

// A double click on the grid's current row, as the desk does it.
void duploClique(QTableView *grade)
{
    emit grade->doubleClicked(grade->model()->index(grade->currentIndex().isValid() ? grade->currentIndex().row() : 0, 0));
}

QStringList listasDe(db::Connection &c, const char *filialLancamento, const char *controle)
{
    const data::Params k{data::Param{tr8("F"), QLatin1String(filialLancamento)}, data::Param{tr8("C"), QLatin1String(controle)}};
    QStringList r;
    for (const data::Row &l : c.query(tr8("SELECT 'RE:' || RelacaoDeEntrega FROM RelacaoDeEntregaConhecimento WHERE FilialLancamento=:F and "
                                          "Controle=:C UNION ALL SELECT 'RE:' || RelacaoDeEntrega FROM RelacaoDeEntregaColeta WHERE "
                                          "FilialLancamento=:F and Controle=:C UNION ALL SELECT 'PAR:' || NumeroRE FROM "
                                          "REParceriaConhecimento WHERE FilialLancamento=:F and Controle=:C"),
                                      k)
                                  .rows)
        r << l.value(0).toString().trimmed();
    return r;
}

} // namespace

TEST(CentralDaDemoRelacao, theDeskPutsPickupsAndABillOnTheBranchsOpenLists)
{
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(10, 0)));
    ui::RecordingMessageSink sink;
    ui::ScopedModalRunner recusa([](QDialog &) { return int(QDialog::Rejected); });
    db::ConnectionHandle banco = f.connection();
    // a second pickup waiting to be collected, as the pickup register leaves it
    banco->exec(tr8("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, Pedido, PedidoDataHora, "
                    "DataParaColeta, CadastroDestinatario, CnpjRemetente, Peso, Volumes, SituacaoDaColeta) values ('01', '000000008521', '01', "
                    "'01', '00008521', 'COLETA', :D, :D, :D, 'CADASTRADO', '61.234.567/0001-17', 12, 2, 'AGUARDANDO COLETAR')"),
                {data::Param{tr8("D"), QDateTime(QDate::currentDate(), QTime(8, 0)), data::FieldType::DateTime}});
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *tela = qobject_cast<service::TForm_CentralDeAtendimento *>(test::abrePeloMenu(despacho, f, "Form_CentralDeAtendimento"));
    ASSERT_NE(tela, nullptr);
    auto *painel = tela->findChild<service::PainelDaRelacao *>();
    ASSERT_NE(painel, nullptr);
    for (QCheckBox *p : {tela->CheckBox_ColetaUsarPeriodo, tela->CheckBox_REUsarPeriodo})
        p->setChecked(false);
    for (QButtonGroup *g : {tela->RadioGroup_Coleta, tela->RadioGroup_RE})
        g->buttons().last()->setChecked(true);
    tela->Button_Atualizar->click();

    // the pickup area: its list tab holds the panel, the pickup grid of the list shown
    tela->mostraArea(service::AreaDaCentral::Coleta);
    EXPECT_TRUE(tela->TabSheet_ColetaRE->isAncestorOf(tela->Panel_ReAdd));
    EXPECT_FALSE(painel->DBGrid_ReAddCol->isHidden());
    EXPECT_TRUE(painel->DBGrid_ReAddCTRC->isHidden());
    ASSERT_TRUE(painel->ClientDataSet_RelacaoDeEntrega->locate(tr8("RelacaoDeEntrega"), tr8("00000001")));
    ASSERT_TRUE(painel->ClientDataSet_REParceria->locate(tr8("NumeroRE"), tr8("00000001")));

    // pickup 9201 on the open partner list
    ASSERT_TRUE(tela->ClientDataSet_ColetaConsulta->locate(tr8("FilialLancamento;Controle"), QVariantList{tr8("01"), tr8("000000009201")}));
    sink.clear();
    duploClique(painel->DBGrid_REParceria);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(listasDe(*banco, "01", "000000009201"), QStringList{tr8("PAR:00000001")});
    EXPECT_EQ(tela->ClientDataSet_ColetaConsulta->fieldByName(tr8("RelacaoDeEntrega"))->asString().trimmed(), tr8("00000001"));
    EXPECT_EQ(painel->ClientDataSet_REParceriaCnh->recordCount(), 1);

    // another pickup on the open delivery list, then once more: refused before any call
    ASSERT_TRUE(tela->ClientDataSet_ColetaConsulta->locate(tr8("FilialLancamento;Controle"), QVariantList{tr8("01"), tr8("000000008521")}));
    ASSERT_TRUE(painel->ClientDataSet_RelacaoDeEntrega->locate(tr8("RelacaoDeEntrega"), tr8("00000001")));
    sink.clear();
    duploClique(painel->DBGrid_ReAdd);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(listasDe(*banco, "01", "000000008521"), QStringList{tr8("RE:00000001")});
    EXPECT_EQ(tela->ClientDataSet_ColetaConsulta->fieldByName(tr8("RelacaoDeEntrega"))->asString().trimmed(), tr8("00000001"));
    sink.clear();
    duploClique(painel->DBGrid_ReAdd);
    EXPECT_EQ(sink.texts(), QStringList{tr8("Esta Coleta já está nesta Relação de Entrega")});

    // the delivery area: the panel moves into the bill's list tab, with the list's bills
    tela->mostraArea(service::AreaDaCentral::Entrega);
    EXPECT_TRUE(tela->TabSheet_CnhRE->isAncestorOf(tela->Panel_ReAdd));
    EXPECT_FALSE(painel->DBGrid_ReAddCTRC->isHidden());
    EXPECT_TRUE(painel->DBGrid_ReAddCol->isHidden());
    ASSERT_TRUE(tela->ClientDataSet_RE->locate(tr8("FilialLancamento;Controle"), QVariantList{tr8("02"), tr8("000000009101")}));
    ASSERT_TRUE(painel->ClientDataSet_RelacaoDeEntrega->locate(tr8("RelacaoDeEntrega"), tr8("00000001")));
    const int antes = painel->ClientDataSet_RelacaoDeEntregaCnh->recordCount();
    sink.clear();
    duploClique(painel->DBGrid_ReAdd);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(listasDe(*banco, "02", "000000009101"), QStringList{tr8("RE:00000001")});
    EXPECT_EQ(banco->scalar(tr8("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE FilialLancamento='02' and Controle='000000009101'"))
                  .toString()
                  .trimmed(),
              tr8("EM ENTREGA"));
    EXPECT_EQ(painel->ClientDataSet_RelacaoDeEntregaCnh->recordCount(), antes + 1);
    EXPECT_TRUE(painel->Label_TotalCTRC->text().startsWith(tr8("CTRCs: %1").arg(antes + 1))) << painel->Label_TotalCTRC->text().toStdString();
    sink.clear();
    duploClique(painel->DBGrid_ReAdd);
    EXPECT_EQ(sink.texts(), QStringList{tr8("Este Conhecimento já está nesta Relação de Entrega")});
    EXPECT_EQ(listasDe(*banco, "02", "000000009101"), QStringList{tr8("RE:00000001")});
}
