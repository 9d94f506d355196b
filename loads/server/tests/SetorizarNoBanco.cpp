// The zoning of a delivery address on each back end: the shipper's sector code, the postal-code
// ranges by the branch's switch, range ends, branch-owned sectors and the undefined sector.
#include "appserver/db/tests/DbFixture.h"
#include "loads/server/Setorizar.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using loads::server::setorizar;

namespace {

class SetorizarNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        exec("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) Values "
             "('0000000001', 'BAI', '000100', '000001', 'SETOR NAO DEFINIDO', null), "
             "('0000000002', 'BAI', '000100', '000002', 'CENTRO', null), "
             "('0000000003', 'GEO', '000100', '000003', 'CENTRO MAPA', null), "
             "('0000000004', 'BAI', '000100', '000004', 'SO DA FILIAL 02', '02'), "
             "('0000000005', 'CLI', '000100', '000777', 'CLIENTE', null)");
        exec("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values "
             "('0000000002', '01000000', '01099999'), ('0000000003', '01100000', '01199999'), "
             "('0000000004', '02000000', '02099999')");
    }
    void exec(const QString &sql) { conn->exec(sql); }
    QString zona(const char *filial, const char *cep, const char *codigo = "")
    {
        return setorizar(*conn, {QLatin1String(filial), QStringLiteral("000100"), QStringLiteral("1"), QLatin1String(cep),
                                 QLatin1String(codigo)})
            .trimmed();
    }
};

} // namespace

TEST_F(SetorizarNoBanco, anAddressFindsItsSectorOrTheUndefinedOne)
{
    exec("Insert Into FILIAL (Filial, Empresa, Sigla, RoteirizarPeloGeomapas) Values ('01', '01', 'UM', 'NAO'), "
         "('03', '01', 'TRES', 'SIM')");
    struct Caso {
        const char *nome, *filial, *cep, *codigo, *chave;
    } casos[] = {
        {"range start", "01", "01000000", "", "0000000002"},
        {"range end, with hyphen", "01", "01099-999", "", "0000000002"},
        {"past the range, map sectors not used by this branch", "01", "01100000", "", "0000000001"},
        {"map sectors where the branch zones by the map", "03", "01150000", "", "0000000003"},
        {"and the postal ones after them", "03", "01050000", "", "0000000002"},
        {"a branch's own sector for that branch", "02", "02000500", "", "0000000004"},
        {"not for another branch", "01", "02000500", "", "0000000001"},
        {"the shipper's sector code wins", "01", "01000000", "000777", "0000000005"},
        {"an unknown sector code falls back to the ranges", "01", "01000000", "999999", "0000000002"},
        {"no postal code", "01", "", "", "0000000001"},
        {"a cut postal code is not looked up", "01", "0100000", "", "0000000001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(zona(c.filial, c.cep, c.codigo), QLatin1String(c.chave));
    }
}

TEST_F(SetorizarNoBanco, withoutTheUndefinedSectorNothingIsAnswered)
{
    exec("Delete From SETOR where ChaveDoSetor='0000000001'");
    EXPECT_EQ(zona("01", "09000000"), QString());
}
