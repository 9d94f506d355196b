// The routed delivery reports on SQLite and PostgreSQL: which bills and orders each screen's
// choices select (the firm's orders to "FR", every firm's beside the bills, the inner joins of
// the older screen against the newer one's empty group, a quote choosing nothing), the three
// bodies by golden grid with the deliveries counted as recipient changes, the newer screen's
// "*" marks and messages, and the page breaks: invoice numbers, closing lines and the sector
// totals across a page.
#include "loads/reports/ConsultasDaEntrega.h"
#include "loads/reports/EntregaRoteirizada.h"
#include "loads/reports/RelatorioEntregaRoteirizado.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "loads/reports/tests/RelatorioNoBanco.h"
#include "tests/support/GoldenGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using loads::reports::TForm_RelatorioEntregaRoteirizado;
using loads::reports::TForm_RelatorioRoteirizado;

namespace {

class EntregaRoteirizada : public test::RelatorioDeCargaNoBanco {
protected:
    EntregaRoteirizada() : RelatorioDeCargaNoBanco(QDateTime(QDate(2026, 7, 2), QTime(8, 15, 40))) {}

    // Branch 01's waiting bills in two sectors: VILA MARIANA of group 1 with senders A and B
    // to X, Y and Y, Z (three deliveries), MOEMA of group 2 with A to X, Y and B to X, Z (four),
    // one VILA MARIANA bill issued before the server's day. Apart: a bill travelling to 01 from
    // 03, one waiting at 02 for 01, one at 01 without group or sector row, one of branch 01 on
    // its way elsewhere. Orders: firm A's to 01 in MOEMA and to "FR", firm B's to 01.
    void semeia() override
    {
        c->exec(QStringLiteral("Delete from ConhecimentoAEmbarcar"));
        c->exec(QStringLiteral("Delete from EdiKelpaQuib"));
        c->exec(QStringLiteral("Delete from EDIKELPAQUIBCLIENTE"));
        c->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('03', '01', 'STS'), ('FR', '01', 'FRA')"));
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('11.111.111/0001-11', 'REMETENTE A'), "
                               "('22.222.222/0001-22', 'REMETENTE B'), ('33.333.333/0001-33', 'DESTINO X'), "
                               "('44.444.444/0001-44', 'DESTINO Y'), ('55.555.555/0001-55', 'DESTINO Z')"));
        c->exec(QStringLiteral("Insert into EDIKELPAQUIBCLIENTE (Cnpj) values ('11.111.111/0001-11'), ('22.222.222/0001-22')"));
        c->exec(QStringLiteral("Insert into SETORES (Chave, Setor, CodigoDaCidade, NomeDoSetor) values "
                               "('900001', '979101', '979100', 'VILA MARIANA'), ('900002', '979102', '979100', 'MOEMA')"));
        c->exec(QStringLiteral("Insert into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) values "
                               "('ZT00000001', 'BAI', '979100', '979101', 'VILA MARIANA'), "
                               "('ZT00000002', 'BAI', '979100', '979102', 'MOEMA')"));
        c->exec(QStringLiteral("Insert into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) values "
                               "('ZV00000001', '01', '1', 'ROTA SUL'), ('ZV00000002', '01', '2', 'ROTA NORTE')"));
        c->exec(QStringLiteral("Insert into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) values "
                               "('01', 'ZV00000001', 'ZT00000001', 1), ('01', 'ZV00000002', 'ZT00000002', 1)"));
        struct Nota {
            const char *controle, *atual, *destino, *situacao, *grupo, *chave, *setor, *remetente, *destinatario;
            int dia;
            double peso, valor;
        };
        const Nota notas[] = {
            {"000000097001", "01", "01", "AGUARDANDO ENTREGA", "ZV00000001", "ZT00000001", "979101", "11.111.111/0001-11", "33.333.333/0001-33", 2, 1, 10},
            {"000000097002", "01", "01", "AGUARDANDO ENTREGA", "ZV00000001", "ZT00000001", "979101", "11.111.111/0001-11", "44.444.444/0001-44", 2, 2, 20},
            {"000000097003", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000001", "ZT00000001", "979101", "22.222.222/0001-22", "44.444.444/0001-44", 30, 3, 30},
            {"000000097004", "01", "01", "AGUARDANDO ENTREGA", "ZV00000001", "ZT00000001", "979101", "22.222.222/0001-22", "55.555.555/0001-55", 2, 4, 40},
            {"000000097005", "01", "01", "AGUARDANDO ENTREGA", "ZV00000002", "ZT00000002", "979102", "11.111.111/0001-11", "33.333.333/0001-33", 2, 5, 50},
            {"000000097006", "01", "01", "AGUARDANDO ENTREGA", "ZV00000002", "ZT00000002", "979102", "11.111.111/0001-11", "44.444.444/0001-44", 2, 6, 60},
            {"000000097007", "01", "01", "AGUARDANDO ENTREGA", "ZV00000002", "ZT00000002", "979102", "22.222.222/0001-22", "33.333.333/0001-33", 2, 7, 70},
            {"000000097008", "01", "01", "AGUARDANDO ENTREGA", "ZV00000002", "ZT00000002", "979102", "22.222.222/0001-22", "55.555.555/0001-55", 2, 8, 80},
            {"000000097009", "03", "01", "EM VIAGEM", "ZV00000001", "ZT00000001", "979101", "11.111.111/0001-11", "55.555.555/0001-55", 2, 9, 90},
            {"000000097010", "02", "01", "AGUARDANDO EMBARQUE", "ZV00000002", "ZT00000002", "979102", "22.222.222/0001-22", "44.444.444/0001-44", 2, 10, 100},
            {"000000097011", "01", "01", "AGUARDANDO ENTREGA", "ZV0000000X", nullptr, "979109", "11.111.111/0001-11", "55.555.555/0001-55", 2, 11, 110},
            {"000000097012", "01", "02", "EM VIAGEM", "ZV00000001", "ZT00000001", "979101", "11.111.111/0001-11", "55.555.555/0001-55", 2, 12, 120},
        };
        for (const Nota &n : notas) {
            const data::Params p{{QStringLiteral("C"), QLatin1String(n.controle)},
                                 {QStringLiteral("D"), QLatin1String(n.destino)},
                                 {QStringLiteral("A"), QLatin1String(n.atual)},
                                 {QStringLiteral("S"), QLatin1String(n.situacao)},
                                 {QStringLiteral("G"), QLatin1String(n.grupo)},
                                 {QStringLiteral("Ch"), n.chave ? QVariant(QLatin1String(n.chave)) : QVariant()},
                                 {QStringLiteral("St"), QLatin1String(n.setor)},
                                 {QStringLiteral("R"), QLatin1String(n.remetente)},
                                 {QStringLiteral("Dest"), QLatin1String(n.destinatario)},
                                 data::Param{QStringLiteral("E"), QDateTime(QDate(2026, n.dia == 30 ? 6 : 7, n.dia), QTime(10, 0)),
                                             data::FieldType::DateTime},
                                 data::Param{QStringLiteral("Peso"), n.peso, data::FieldType::Float},
                                 data::Param{QStringLiteral("V"), n.valor, data::FieldType::Float}};
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                   "CnpjResponsavelPeloFrete, FilialGrupo, Grupo, ChaveDoSetor, CodigoDoSetor, Peso, ValorDaNota) values "
                                   "('01', :C, '01', '01', :D, 'UNI', '00000000', :E, :R, :Dest, :R, '01', :G, :Ch, :St, :Peso, :V)"),
                    p);
            c->exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) values (:A, '01', :C, '01', :D, :S)"),
                    p);
        }
        c->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                               "Volumes, Peso, ValorDaNota) values "
                               "('01', '000000097001', '11.111.111/0001-11', '00097101', '1', '01', 1, 1, 5), "
                               "('01', '000000097001', '11.111.111/0001-11', '00097102', '1', '01', 1, 1, 5)"));
        // loaded in June, issued by the firm today: old for the marks, unmarked on its line
        c->exec(QStringLiteral("Insert into EdiKelpaQuib (Chave, Sequencia, CnpjRemetente, CnpjDestinatario, FilialDestino, "
                               "DataDeEmissao, EmissaoPedido, RoteiroFilialDestino, RoteiroGrupo, RoteiroChaveDoSetor, RoteiroSetor, "
                               "ChaveDoSetor, Peso, ValorDaNota) values "
                               "('ZKENTREGA00000000001', '000001', '11.111.111/0001-11', '55.555.555/0001-55', '01', '2026-06-01 09:00:00', "
                               "'2026-07-02 09:00:00', '01', 'ZV00000002', '900002', '979102', 'ZT00000002', 0.5, 5), "
                               "('ZKENTREGA00000000001', '000002', '11.111.111/0001-11', '55.555.555/0001-55', 'FR', '2026-07-02 09:00:00', "
                               "'2026-07-02 09:00:00', '01', 'ZV00000002', '900002', '979102', 'ZT00000002', 0.25, 2.5), "
                               "('ZKENTREGA00000000001', '000003', '22.222.222/0001-22', '55.555.555/0001-55', '01', '2026-07-02 09:00:00', "
                               "'2026-07-02 09:00:00', '01', 'ZV00000001', '900001', '979101', 'ZT00000001', 0.125, 1.25)"));
    }

    // The bills (by control) and orders (by weight) a statement selects.
    QStringList documentos(const shell::ConsultaDoRelatorio &q)
    {
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, shell::dmConexao().ConnectionBroker_Operacional, q);
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString controle = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
            out << (controle.isEmpty() ? QStringLiteral("pedido %1").arg(ds.fieldByName(QStringLiteral("Peso"))->asFloat())
                                       : controle.right(2));
        }
        out.sort();
        return out;
    }
    // The printed grid's line holding `texto`.
    QString linha(const QString &texto) const { return grade().filter(texto).value(0); }
    static QString entregas(const QString &l) { return l.mid(89, 7).trimmed(); }
};

TEST_F(EntregaRoteirizada, theOlderScreensChoicesSelectItsBillsAndOrders)
{
    const QString a = QStringLiteral("11.111.111/0001-11");
    struct Caso { bool notas, pedidos; QString empresa; const char *filial; QStringList esperados; };
    const QList<Caso> casos{
        // the bill without group or sector row and those not waiting at 01 stay out
        {true, false, {}, "01", {"01", "02", "03", "04", "05", "06", "07", "08"}},
        {false, true, {}, "01", {"pedido 0.125", "pedido 0.5"}},
        // one firm: its orders to "FR" too
        {false, true, a, "01", {"pedido 0.25", "pedido 0.5"}},
        // beside the bills every firm's orders to the branch, whichever firm is chosen
        {true, true, a, "01", {"01", "02", "03", "04", "05", "06", "07", "08", "pedido 0.125", "pedido 0.5"}},
        // the branch's first two characters go, a quote among them choosing nothing
        {true, true, {}, "0' or '1'='1", {}},
        {false, true, QStringLiteral("11.111.111/0001-11' or '1'='1"), "01", {}},
    };
    for (const Caso &k : casos) {
        QString titulo;
        EXPECT_EQ(documentos(loads::reports::consultaDaEntregaRoteirizada({QLatin1String(k.filial), k.notas, k.pedidos, k.empresa}, &titulo)),
                  k.esperados)
            << k.notas << k.pedidos << k.empresa.toStdString() << k.filial;
        EXPECT_EQ(titulo, k.notas && k.pedidos ? QStringLiteral("NOTAS FISCAIS E PEDIDOS")
                          : k.notas            ? QStringLiteral("NOTAS FISCAIS")
                                               : QStringLiteral("PEDIDOS"));
    }
}

TEST_F(EntregaRoteirizada, theNewerScreensPartsSelectWhereTheBillsAreAndTheOldOnes)
{
    loads::reports::EscolhaDoRoteiro e;
    e.filial = QStringLiteral("01");
    e.filiaisDeEmbarque = QStringList{QStringLiteral("02")};
    e.filiaisEmViagem = QStringList{QStringLiteral("03")};
    e.empresas = QStringList{QStringLiteral("22.222.222/0001-22")};
    // the bill without group or sector listed all the same; 02's bill, 03's on its way, B's order
    EXPECT_EQ(documentos(loads::reports::consultaDoRoteiro(e)),
              (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "pedido 0.125"}));
    struct Caso { bool minha, outras, viagem, pedidos; QStringList empresas, esperados; };
    const QList<Caso> casos{
        {false, true, false, false, {}, {"10"}},
        {false, false, true, false, {}, {"09"}},
        {false, false, false, true, {QStringLiteral("11.111.111/0001-11"), QStringLiteral("22.222.222/0001-22")}, {"pedido 0.125", "pedido 0.5"}},
        {false, false, false, true, {QStringLiteral("22.222.222/0001-22') or ('1'='1")}, {}},
    };
    for (const Caso &k : casos) {
        loads::reports::EscolhaDoRoteiro p = e;
        p.minhaFilial = k.minha;
        p.outrasFiliais = k.outras;
        p.emViagem = k.viagem;
        p.pedidos = k.pedidos;
        p.empresas = k.empresas;
        EXPECT_EQ(documentos(loads::reports::consultaDoRoteiro(p)), k.esperados) << k.minha << k.outras << k.viagem << k.pedidos;
    }
    // issued before the server's day: VILA MARIANA's bill 03 of June, and MOEMA by A's order
    // loaded in June though the firm issued it today
    e.empresas = QStringList{QStringLiteral("11.111.111/0001-11")};
    data::ClientDataSet ds;
    shell::preparaConsulta(ds, shell::dmConexao().ConnectionBroker_Operacional, loads::reports::consultaDoRoteiroAntigo(e, QDate(2026, 7, 2)));
    ds.open();
    QStringList lugares;
    for (ds.first(); !ds.eof(); ds.next())
        lugares << ds.fieldByName(QStringLiteral("ChaveDoGrupo"))->asString().trimmed() + QLatin1Char('/') +
                       ds.fieldByName(QStringLiteral("CodigoDoSetor"))->asString().trimmed();
    lugares.sort();
    EXPECT_EQ(lugares, (QStringList{QStringLiteral("ZV00000001/979101"), QStringLiteral("ZV00000002/979102")}));
}

TEST_F(EntregaRoteirizada, theOlderScreenPrintsItsThreeBodies)
{
    TForm_RelatorioEntregaRoteirizado t;
    ASSERT_EQ(t.DBLookupComboBox_Cliente->currentText(), QStringLiteral("TODAS EMPRESAS"));
    EXPECT_FALSE(t.Panel_Cliente->isVisibleTo(&t));
    t.CheckBox_Pedido->setChecked(true);
    EXPECT_TRUE(t.Panel_Cliente->isVisibleTo(&t));
    t.Imprimir();
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/EntregaRoteirizada.txt")));
    // VILA MARIANA: A to X, Y, B to Y (Y follows Y), Z, and B's order to Z; MOEMA: A to X, Y
    // and the order to Z, B to X, Z
    EXPECT_EQ(entregas(linha(QStringLiteral("979101  VILA MARIANA"))), QStringLiteral("3"));
    EXPECT_EQ(entregas(linha(QStringLiteral("979102  MOEMA"))), QStringLiteral("5"));
    EXPECT_EQ(entregas(linha(QStringLiteral("TOTAL"))), QStringLiteral("8"));

    const QStringList antes = grade();
    const QLocale local;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    t.Imprimir();
    QLocale::setDefault(local);
    EXPECT_EQ(grade(), antes) << "another locale prints the same page";

    t.CheckBox_Pedido->setChecked(false);
    t.CheckBox_Quebra->click();
    t.Imprimir();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/EntregaRoteirizadaPorCliente.txt")));
    // the bills alone: Y follows Y in VILA MARIANA (3), MOEMA's X, Y, X, Z are four
    const QStringList setores = grade().filter(QRegularExpression(QStringLiteral("^ {29}SETOR ")));
    ASSERT_EQ(setores.size(), 2);
    EXPECT_EQ(entregas(setores[0]), QStringLiteral("3"));
    EXPECT_EQ(entregas(setores[1]), QStringLiteral("4"));
    t.CheckBox_Analitico->click();
    EXPECT_FALSE(t.CheckBox_Quebra->isChecked()) << "the two bodies exclude each other";
    t.Imprimir();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/EntregaRoteirizadaAnalitico.txt")));
    EXPECT_EQ(grade().filter(QStringLiteral("NF: ")).size(), 2);

    const int impressas = impressoes;
    t.CheckBox_Real->setChecked(false);
    t.Imprimir();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Informe o que deseja ver, Movimento Real ou Pedidos")));
    c->exec(QStringLiteral("Delete from ConhecimentoAEmbarcar"));
    t.CheckBox_Real->setChecked(true);
    t.Imprimir();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Não há movimento")));
    EXPECT_EQ(impressoes, impressas) << "nothing printed";
}

TEST_F(EntregaRoteirizada, theNewerScreenAsksForItsListsAndMarksTheOldPlaces)
{
    TForm_RelatorioRoteirizado t;
    t.Imprimir();
    ASSERT_EQ(sink.texts().value(0), QStringLiteral("Favor escolher pelo menos uma filial para as NFs aguardando embarque"));
    EXPECT_EQ(impressoes, 0);
    // every branch in the pick lists; the firms by their padded CNPJ
    ASSERT_EQ(t.CheckListBox_OutrasFiliais->count(), 4);
    EXPECT_EQ(t.CheckListBox_Pedidos->item(0)->text(), QStringLiteral("11.111.111/0001-11  REMETENTE A"));
    auto marca = [](QListWidget *l, const QString &inicio) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(inicio))
                l->item(i)->setCheckState(Qt::Checked);
    };
    struct Falta { QListWidget *lista; const char *item, *mensagem; };
    const QList<Falta> faltas{{t.CheckListBox_OutrasFiliais, "02", "Favor escolher pelo menos uma filial para as nfs em viagem"},
                              {t.CheckListBox_EmViagem, "03", "Favor escolher pelo menos um pedido de cliente"}};
    for (const Falta &k : faltas) {
        marca(k.lista, QLatin1String(k.item));
        t.Imprimir();
        EXPECT_EQ(sink.texts().last(), QLatin1String(k.mensagem));
    }
    marca(t.CheckListBox_Pedidos, QStringLiteral("11.111.111"));
    t.CheckBox_Analitico->setChecked(true);
    t.Imprimir();
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/Roteirizado.txt")));
    // the June bill marks its group, sector and line; the order loaded in June its group and
    // sector, while its line, issued today, stays plain
    EXPECT_TRUE(linha(QStringLiteral("ROTA NORTE")).startsWith(QStringLiteral("ROTA NORTE*")));
    EXPECT_TRUE(linha(QStringLiteral("ROTA SUL")).startsWith(QStringLiteral("ROTA SUL*")));
    EXPECT_TRUE(linha(QStringLiteral("979102")).contains(QStringLiteral(" *MOEMA")));
    EXPECT_TRUE(linha(QStringLiteral("979101")).contains(QStringLiteral(" *VILA MARIANA")));
    EXPECT_EQ(grade().filter(QStringLiteral("*REMETENTE B")).size(), 1);
    EXPECT_EQ(grade().filter(QStringLiteral("*REMETENTE")).size(), 1);
    EXPECT_TRUE(grade().value(1).contains(QStringLiteral("Relatorio")));
    // the group-less bill 1, VILA MARIANA X, Y, Z, Y, Z with 03's bill on its way 5, MOEMA with
    // 02's bill and the order 6
    EXPECT_EQ(entregas(grade().filter(QRegularExpression(QStringLiteral("^ {29}TOTAL "))).value(0)), QStringLiteral("12"));

    t.CheckBox_MinhaFilial->setChecked(false);
    t.CheckBox_OutraFilial->setChecked(false);
    t.CheckBox_EmViagem->setChecked(false);
    t.CheckBox_Pedidos->setChecked(false);
    t.Imprimir();
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Informe o que deseja ver: Movimento Real ou Pedidos"));
}

TEST_F(EntregaRoteirizada, theBranchListOffersOnlyWhatTheLevelGives)
{
    shell::Config().Nivel = QStringLiteral("1");
    shell::Config().Login = QStringLiteral("JOAO");
    TForm_RelatorioEntregaRoteirizado e;
    TForm_RelatorioRoteirizado r;
    for (QComboBox *filiais : {e.ComboBox_Filial, r.ComboBox_Filial}) {
        ASSERT_EQ(filiais->count(), 1);
        EXPECT_EQ(filiais->itemText(0), QStringLiteral("01-SPO"));
    }
    EXPECT_EQ(r.CheckListBox_EmViagem->count(), 4) << "the pick lists hold every branch";
}

// Rows of one group and sector, `notas` invoice numbers each, to sender A and a new recipient each.
QList<loads::reports::LinhaDaEntrega> setorLongo(int linhas, int notas)
{
    QList<loads::reports::LinhaDaEntrega> out;
    for (int i = 0; i < linhas; ++i) {
        loads::reports::LinhaDaEntrega l;
        l.controle = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
        l.cnpjRemetente = QStringLiteral("A");
        l.remetente = QStringLiteral("REMETENTE A");
        l.cnpjDestinatario = QStringLiteral("D%1").arg(i);
        l.destinatario = QStringLiteral("DESTINO %1").arg(i);
        l.dataDeEmissao = QDate(2026, 7, 2);
        l.grupo = QStringLiteral("G1");
        l.nomeDoGrupo = QStringLiteral("GRUPO LONGO");
        l.codigoDoSetor = QStringLiteral("100001");
        l.nomeDoSetor = QStringLiteral("SETOR LONGO");
        l.peso = 1;
        l.valorDaNota = 10;
        for (int k = 0; k < notas; ++k)
            l.notas << QStringLiteral("%1%2").arg(i, 4, 10, QLatin1Char('0')).arg(k, 2, 10, QLatin1Char('0'));
        out << l;
    }
    return out;
}

QStringList impressoDaEntrega(loads::reports::CorpoDaEntrega corpo, const QList<loads::reports::LinhaDaEntrega> &linhas, int *paginas)
{
    print::TextDocument doc;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        doc = d;
        return true;
    });
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 130, QStringLiteral("teste")));
    job.open();
    loads::reports::imprimeEntregaRoteirizada(job, {QStringLiteral("T"), [] { return QStringLiteral("02/07/2026 08:15:40"); }, {}},
                                              corpo, linhas);
    job.close();
    print::setTextOutputHook(antes);
    *paginas = int(doc.pages.size());
    return print::documentGrid(doc);
}

TEST(EntregaRoteirizadaPaginas, aPageBreakLosesNoInvoiceNoClosingLineAndNoPartOfTheSectorTotals)
{
    using loads::reports::CorpoDaEntrega;
    struct Caso { CorpoDaEntrega corpo; int linhas, notas, paginas; };
    // analytic: 5 rows of 12 numbers run past line 60; 54 rows bring the closing lines to the
    // foot; by client: one line per sender
    const QList<Caso> casos{{CorpoDaEntrega::Analitico, 5, 12, 2}, {CorpoDaEntrega::Analitico, 54, 0, 2},
                            {CorpoDaEntrega::PorCliente, 1, 0, 1}};
    for (const Caso &k : casos) {
        int paginas = 0;
        const QStringList g = impressoDaEntrega(k.corpo, setorLongo(k.linhas, k.notas), &paginas);
        EXPECT_EQ(paginas, k.paginas) << g.join(u'\n').toStdString();
        EXPECT_EQ(g.filter(QStringLiteral("NF: ")).size(), k.linhas * k.notas) << "no invoice number lost";
        // every page within 66 lines
        qsizetype inicio = 0;
        for (qsizetype i = 0; i <= g.size(); ++i)
            if (i == g.size() || g[i] == QStringLiteral("\f")) {
                EXPECT_LE(i - inicio, 66) << "page ending at grid line " << i;
                inicio = i + 1;
            }
        // the sector's totals cover all its rows, across the break
        const QString setor = g.filter(QRegularExpression(QStringLiteral("^ {29}SETOR "))).value(0);
        EXPECT_EQ(setor.mid(89, 7).trimmed(), QString::number(k.linhas)) << setor.toStdString();
        EXPECT_EQ(g.filter(QRegularExpression(QStringLiteral("^ {29}TOTAL "))).value(0).mid(89, 7).trimmed(), QString::number(k.linhas));
    }
}

} // namespace
