#include "sales/server/BandeirasDaCampanha.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/MateriaisDaCampanha.h"

#include <QtEndian>

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

QString bt(const char *t) { return QString::fromUtf8(t); }
[[noreturn]] void recusaAlteracao(const QString &m) { throw data::RemoteError(QStringLiteral("check"), m); }

} // namespace

db::ProviderDef provedorBandeira()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderBandeira);
    def.sql = QLatin1String(sql::BandeiraNenhuma);
    def.statements = {QLatin1String(sql::BandeirasPorNome), QLatin1String(sql::TodasAsBandeiras)};
    // the screen sends its tick-counter code; the final one is the counter's, padded to the
    // column's five digits, and codes stored by hand or by a seed are passed over
    db::NumberedField codigo{bt("CodigoDaBandeira"), bt("Bandeira.CodigoDaBandeira")};
    codigo.always = true;
    def.numbered = {codigo};
    def.writeMenu = {QLatin1String(sql::TelaBandeira)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

db::TableRule regraDasBandeiras()
{
    db::TableRule regra;
    regra.tables = {bt("Bandeira")};
    regra.writers = {QLatin1String(sql::ProviderBandeira)};
    // a brand's code sits in the stores' client rows and the campaigns' keys: it never moves
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) { guardaColunas(delta, "Bandeira", {"CodigoDaBandeira"}); };
    return regra;
}

// The screen may move any campaign whatever its state; the rest is ours:
// the campaign is the session branch's; only a campaign of exactly one brand moves (with two,
// which of them would move is a guess); the new brand must be registered and differ from the
// current one. The brand row takes the new brand's name and logo, as when a brand is chosen in
// the campaign entry, and its stores and materials follow it; all of it in the call's
// transaction.
void alteraBandeiraDaCampanha(db::Connection &c, const QString &filial, const QString &campanha, const QString &novaBandeira)
{
    const Params chave{Param{bt("Filial"), filial.trimmed()}, Param{bt("CodigoDaCampanha"), campanha.trimmed()}};
    if (campanha.trimmed().isEmpty() || db::lockRow(c, bt("CampanhaVRK"), chave) == 0)
        recusaAlteracao(bt("Campanha não encontrada nesta Filial!"));
    const data::DataPacket bandeiras = c.query(QLatin1String(sql::BandeirasGravadasDaCampanha), chave);
    if (bandeiras.rows.isEmpty())
        recusaAlteracao(bt("Esta Campanha não possui Bandeira para ser alterada!"));
    if (bandeiras.rows.size() > 1)
        recusaAlteracao(bt("Esta Campanha possui mais de uma Bandeira! A Bandeira não pode ser alterada."));
    const QString atual = bandeiras.rows.first().value(0).toString().trimmed();
    const QString nova = novaBandeira.trimmed();
    if (nova.isEmpty() || c.query(QLatin1String(sql::BandeiraCadastrada), {Param{bt("CodigoDaBandeira"), nova}}).rows.isEmpty())
        recusaAlteracao(bt("Bandeira não Cadastrada!"));
    if (nova == atual)
        recusaAlteracao(bt("A Campanha já pertence a esta Bandeira!"));
    const Params troca = chave + Params{Param{bt("Atual"), atual}, Param{bt("Nova"), nova}};
    c.exec(QLatin1String(sql::MoveProdutosDaBandeira), troca);
    c.exec(QLatin1String(sql::MoveLojasDaBandeira), troca);
    c.exec(QLatin1String(sql::MoveBandeiraDaCampanha), troca);
}

QByteArray logoDeDemonstracao(quint32 fundo, quint32 faixa)
{
    // a 24-bit bitmap, rows bottom-up and padded to four bytes: a band across the middle
    constexpr int largura = 96, altura = 48, linha = (largura * 3 + 3) / 4 * 4;
    QByteArray b(54 + linha * altura, '\0');
    auto poe32 = [&b](int at, quint32 v) { qToLittleEndian<quint32>(v, b.data() + at); };
    auto poe16 = [&b](int at, quint16 v) { qToLittleEndian<quint16>(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    poe32(2, quint32(b.size()));
    poe32(10, 54);
    poe32(14, 40);
    poe32(18, largura);
    poe32(22, altura);
    poe16(26, 1);
    poe16(28, 24);
    poe32(34, quint32(linha * altura));
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const quint32 cor = (y > altura / 3 && y < 2 * altura / 3 && x > 8 && x < largura - 8) ? faixa : fundo;
            char *p = b.data() + 54 + y * linha + x * 3;
            p[0] = char(cor & 0xff);
            p[1] = char((cor >> 8) & 0xff);
            p[2] = char((cor >> 16) & 0xff);
        }
    return b;
}

} // namespace cv::sales::server
