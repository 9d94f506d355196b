// The zoning on each back end: the recipient's fixed sector, the shipper's sector code, the
// postal-code ranges by the branch's switches, range ends, branch-owned sectors, the undefined
// sector; the range rule of one kind; and the bill's sector stored with its older columns.
#include "appserver/db/tests/DbFixture.h"
#include "loads/server/Setorizar.h"
#include "loads/server/Zoneamento.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using loads::server::setorizar;

namespace {

// The fixture gives each test the same small register of sectors, postal ranges and branches. The
// tests name its keys and codes literally, so changing a row here shifts expected answers in
// several of them.
class SetorizarNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before the connection is used.
        if (IsSkipped())
            return;
        // Sectors go in before their ranges, since the ranges below are inserted by key alone and
        // take type, city and code from the sector. Sector 2 has a null branch and sector 7 an
        // empty one, and both count as open to any branch.
        exec("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) Values "
             "('0000000001', 'BAI', null, null, 'SETOR NAO DEFINIDO', null), "
             "('0000000002', 'BAI', '000100', '000002', 'CENTRO', null), "
             "('0000000003', 'GEO', '000100', '000003', 'CENTRO MAPA', null), "
             "('0000000004', 'BAI', '000100', '000004', 'SO DA FILIAL 02', '02'), "
             "('0000000005', 'CLI', '000100', '000777', 'CLIENTE', null), "
             "('0000000006', 'CLI', '000100', '000888', 'FIXO DA FILIAL 02', '02'), "
             "('0000000007', 'BAI', '000100', '000007', 'SUL', ''), "
             "('0000000008', 'BAI', '000100', '000008', 'SUL DA FILIAL 02', '02')");
        // The map range 01040000-01040999 of sector 3 lies inside the neighbourhood range
        // 01000000-01099999 of sector 2. A code such as 01040500 is therefore held by both, and
        // the branch's switches decide. The range starting at 01100000 is held by the map sector
        // alone.
        exec("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values "
             "('0000000002', '01000000', '01099999'), ('0000000003', '01040000', '01040999'), "
             "('0000000003', '01100000', '01199999'), ('0000000004', '02000000', '02099999'), "
             "('0000000008', '04000000', '04099999'), ('0000000007', '04100000', '04199999')");
        // Branch 01 zones by postal ranges only, 03 by the map and then by postal ranges, 04 by
        // the map only. Branch 02 has no row here, yet it is still expected to find its own
        // sectors by postal range.
        exec("Insert Into FILIAL (Filial, Empresa, Sigla, RoteirizarPeloGeomapas, RoteirizarPeloCorreio) Values "
             "('01', '01', 'UM', 'NAO', null), ('03', '01', 'TRES', 'SIM', ''), ('04', '01', 'QUATRO', 'SIM', 'NAO')");
        exec("Insert Into SetorCliente (ChaveDoSetor, Cnpj) Values ('0000000005', '11.111.111/0001-11'), "
             "('0000000006', '22.222.222/0001-22')");
    }
    void exec(const char *sql) { conn->exec(QString::fromUtf8(sql)); }
    // The city is always 000100, the one carried by the registered sectors other than the
    // undefined one. The default recipient has no row in SetorCliente, so no fixed sector gets in
    // the way. Trimming makes the comparison independent of padding in the key.
    QString zona(const char *filial, const char *cep, const char *codigo = "", const char *destinatario = "99.999.999/0001-99")
    {
        return setorizar(*conn, {QLatin1String(filial), QStringLiteral("000100"), QLatin1String(destinatario), QLatin1String(cep),
                                 QLatin1String(codigo)})
            .trimmed();
    }
};

} // namespace

// Several cases give competing clues so that the order of precedence shows. With recipient
// 11.111.111/0001-11, code 000002 and postal code 01000000, both the code and the range lead to
// sector 2, but the answer must be the recipient's sector 5.
TEST_F(SetorizarNoBanco, anAddressFindsItsSectorOrTheUndefinedOne)
{
    // An empty text stands for a value the bill lacks. The code column is matched with
    // CodigoDoSetor, not with the key: 000777 leads to key 0000000005.
    struct Caso {
        const char *nome, *filial, *cep, *codigo, *destinatario, *chave;
    } casos[] = {
        {"range start", "01", "01000000", "", "", "0000000002"},
        {"range end, with hyphen", "01", "01099-999", "", "", "0000000002"},
        {"a code inside a map range, the branch not zoning by the map", "01", "01040500", "", "", "0000000002"},
        {"past the range, map sectors not used by this branch", "01", "01100000", "", "", "0000000001"},
        {"map sectors first where the branch zones by the map", "03", "01040500", "", "", "0000000003"},
        {"and the postal ones after them, an empty switch zoning by them", "03", "01050000", "", "", "0000000002"},
        {"no postal ranges where the branch's RoteirizarPeloCorreio is NAO", "04", "01050000", "", "", "0000000001"},
        {"the map still for that branch", "04", "01150000", "", "", "0000000003"},
        {"a branch's own sector for that branch", "02", "02000500", "", "", "0000000004"},
        {"not for another branch", "01", "02000500", "", "", "0000000001"},
        {"a sector with an empty branch is offered to every branch", "01", "04150000", "", "", "0000000007"},
        {"another branch's range holding the code is passed over", "01", "04050000", "", "", "0000000001"},
        {"the recipient's fixed sector comes first", "01", "01000000", "000002", "11.111.111/0001-11", "0000000005"},
        {"a fixed sector of another branch is not offered", "01", "01000000", "", "22.222.222/0001-22", "0000000002"},
        {"and is for its own branch", "02", "01000000", "", "22.222.222/0001-22", "0000000006"},
        {"the shipper's sector code before the ranges", "01", "01000000", "000777", "", "0000000005"},
        {"an unknown sector code falls back to the ranges", "01", "01000000", "999999", "", "0000000002"},
        {"no postal code", "01", "", "", "", "0000000001"},
        {"a cut postal code is not looked up", "01", "0100000", "", "", "0000000001"},
        {"nothing found", "01", "09000000", "", "", "0000000001"},
    };
    for (const Caso &c : casos) {
        // The trace puts the case name in a failure message, and EXPECT lets the remaining cases
        // run after one fails.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(zona(c.filial, c.cep, c.codigo, c.destinatario), QLatin1String(c.chave));
    }
}

TEST_F(SetorizarNoBanco, withoutTheUndefinedSectorNothingIsAnsweredUntilItIsMade)
{
    // With its fallback row gone, the zoning must answer an empty text instead of raising an error
    // or inventing a key.
    exec("Delete From SETOR where ChaveDoSetor='0000000001'");
    EXPECT_EQ(zona("01", "09000000"), QString());
    db::Transaction tx(*conn);
    // Called twice in one transaction, so the second call has to notice the row the first one has
    // not yet committed; the count of 1 below would be 2 if it did not.
    loads::server::garanteSetorNaoDefinido(*conn);
    loads::server::garanteSetorNaoDefinido(*conn);
    tx.commit();
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) From SETOR where Bairro='SETOR NAO DEFINIDO' and Filial is null "
                                          "and CodigoDaCidade is null"))
                  .toInt(),
              1);
    // The new key is generated, so only its length of 10 is checked, not its value.
    EXPECT_EQ(zona("01", "09000000").size(), 10);
}

TEST_F(SetorizarNoBanco, rangesOfOneKindNeverOverlapThoseOfAnotherKindMay)
{
    // Answers an empty text when the range was stored and the error text when it was refused, so
    // that a test can check the reason and not merely that something failed.
    auto grava = [this](const char *chave, const char *ini, const char *fim) {
        try {
            conn->exec(QStringLiteral("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values (:K, :I, :F)"),
                       {db::test::P(QStringLiteral("K"), QLatin1String(chave)), db::test::P(QStringLiteral("I"), QLatin1String(ini)),
                        db::test::P(QStringLiteral("F"), QLatin1String(fim))});
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    };
    // The new range shares 01090000 to 01099999 with sector 2. Both sectors are of type BAI, and
    // it is refused although one belongs to branch 02 and the other to no branch.
    EXPECT_TRUE(grava("0000000004", "01090000", "01200000").contains(QString::fromUtf8("Esta Faixa de Cep já existe no cadastro!")))
        << "a neighbourhood range over another one";
    // Range ends are inclusive: 01099999 is the last code of sector 2, so even this range of a
    // single code collides.
    EXPECT_TRUE(grava("0000000007", "01099999", "01099999").contains(QStringLiteral("Faixa de Cep"))) << "sharing one end";
    // This row stays in the table, and the assertions below read it back and count it.
    EXPECT_EQ(grava("0000000003", "01050000", "01050000"), QString()) << "a map range inside a neighbourhood range";
    // The refusal also holds within one sector, as 01150000 already lies in sector 3's own
    // 01100000-01199999.
    EXPECT_TRUE(grava("0000000003", "01150000", "01150000").contains(QStringLiteral("Faixa de Cep"))) << "inside a map range";
    // the range stored by key carries the sector's natural key, and follows a change of it
    EXPECT_EQ(conn->scalar(QStringLiteral("Select TipoDeSetor || CodigoDaCidade || CodigoDoSetor From SETORCEP where "
                                          "ChaveDoSetor='0000000003' and CepInicial='01050000'"))
                  .toString(),
              QStringLiteral("GEO000100000003"));
    // Only the sector is updated here, so the new code has to reach its ranges without a statement
    // of their own.
    exec("Update SETOR Set CodigoDoSetor='000033' where ChaveDoSetor='0000000003'");
    // Three rows are the two ranges from SetUp and the single code 01050000 accepted above.
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) From SETORCEP where ChaveDoSetor='0000000003' and CodigoDoSetor='000033'")).toInt(),
              3);
}

TEST_F(SetorizarNoBanco, aBillsSectorCarriesTheOlderColumnsWithTheGroupOfItsDestination)
{
    exec("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values ('0000000010', '01', '1', 'G UM'), "
         "('0000000020', '02', '1', 'G DOIS')");
    // Sector 2 is put in a group of both branches, so the result tells which branch was used for
    // the lookup.
    exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) Values ('01', '0000000010', '0000000002', 1), "
         "('02', '0000000020', '0000000002', 1)");
    // Both bills originate at 01 and differ in destination. Looking the group up by origin would
    // give 0000000010 for both, which the expectations below rule out.
    exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento) "
         "Values ('01', '000000000001', '01', '01', '02', 'UNI', '1'), ('01', '000000000002', '01', '01', '03', 'UNI', '2')");
    for (const char *controle : {"000000000001", "000000000002"})
        EXPECT_EQ(loads::server::gravaSetorDoConhecimento(*conn, QStringLiteral("01"), QLatin1String(controle), QStringLiteral("0000000002")), 1);
    const auto linhas = conn->query(QStringLiteral("Select Controle, ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, FilialGrupo, "
                                                   "Grupo From CONHECIMENTO Order By Controle"))
                            .rows;
    ASSERT_EQ(linhas.size(), 2);
    QStringList a, b;
    // Column 0 is Controle, used just for the ordering that makes row 0 the bill to branch 02, so
    // the comparison starts at 1.
    for (int i = 1; i < 7; ++i) {
        a << linhas[0].value(i).toString().trimmed();
        b << linhas[1].value(i).toString().trimmed();
    }
    EXPECT_EQ(a.join(u'|'), QStringLiteral("0000000002|BAI|000100|000002|02|0000000020"));
    // FilialGrupo and Grupo have no value here and read as empty texts, hence the two closing
    // bars; the sector's own columns are still written.
    EXPECT_EQ(b.join(u'|'), QStringLiteral("0000000002|BAI|000100|000002||")) << "no group of branch 03";
}

TEST_F(SetorizarNoBanco, aBillInsertedWithItsSectorIsCompletedWithTheOlderColumns)
{
    exec("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values ('0000000020', '02', '1', 'G DOIS')");
    exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) Values ('02', '0000000020', '0000000002', 1)");
    // as a provider's insert carries them: the older columns sent stale, or not at all
    data::Params valores{db::test::P(QStringLiteral("ChaveDoSetor"), QStringLiteral("0000000002")),
                         db::test::P(QStringLiteral("FilialDestino"), QStringLiteral("02")),
                         db::test::P(QStringLiteral("TipoDeSetor"), QStringLiteral("XXX"))};
    // The parameters are completed in place before any insert, so no bill needs to exist. The
    // stale type XXX must give way to BAI, and the columns not sent must be added.
    loads::server::completaSetorDoConhecimento(*conn, valores);
    QStringList texto;
    // Each parameter with a matching name is collected, so a second TipoDeSetor appended beside
    // the stale one would show up as an extra part in the joined text.
    for (const char *coluna : {"TipoDeSetor", "CodigoDaCidade", "CodigoDoSetor", "FilialGrupo", "Grupo"})
        for (const data::Param &v : valores)
            if (v.name == QLatin1String(coluna))
                texto << v.value.toString().trimmed();
    EXPECT_EQ(texto.join(u'|'), QStringLiteral("BAI|000100|000002|02|0000000020"));
    // The key is present but empty. A size still at 1 shows that no older column was appended for
    // it.
    data::Params semSetor{db::test::P(QStringLiteral("ChaveDoSetor"), QString())};
    loads::server::completaSetorDoConhecimento(*conn, semSetor);
    EXPECT_EQ(semSetor.size(), 1) << "a bill without sector is left as sent";
}
