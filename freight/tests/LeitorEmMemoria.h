/*
 * Holds the freight tables as public lists and hashes and serves them through the
 * LeitorDeTabelaDeFrete interface. A test fills them with the add and set helpers or by writing to
 * the members directly, then hands the object to the code under test. Queries read the members
 * afresh on each call, so a change made between two calls shows up in the next one.
 */
#pragma once
// A freight-table reader over small in-memory tables, compared as the database compares text.
// Rows are kept in the order they were added, as a server might return them.

#include "freight/TabelaDeFrete.h"

#include <QHash>

namespace cv::freight::teste {

class LeitorEmMemoria : public LeitorDeTabelaDeFrete {
public:
    // The key columns sit beside the row because queries filter on them and return only the inner
    // value.
    struct Tarifa { QString tabela, vigencia, rota; TarifaDeFrete t; };
    struct Desconto { QString tabela, vigencia, rota; DescontoDaRota d; };
    struct Relacionamento { QString tabela, vigencia, chave, rota; };

    // Kept apart from the routes so that a table can exist with no routes at all.
    QStringList tabelasDeFrete;
    QList<RotaDeFrete> rotasDeFrete;
    QList<Tarifa> tarifasDeFrete;
    QList<Desconto> descontos;
    QList<Relacionamento> relacionamentos;
    // The hash keys must be trimmed and in upper case, since lookups normalise only the text they
    // are asked for.
    QHash<QString, AliquotasDeIcms> aliquotasIcms;     // "SP>RJ"
    QHash<QString, double> diferenciados;              // Cnpj
    QHash<QString, double> aliquotasIss;               // "SP CAMPINAS"
    // The limit is inclusive, and the bands need no particular order.
    QList<std::pair<double, double>> coletaPorPeso;    // (Ate, Valor)
    // Goes up by one on each call to tarifas, so a test can tell whether tariffs were read again.
    int leiturasDeTarifas = 0;

    // Helpers for building tables in tests.
    RotaDeFrete &addRota(const QString &tabela, const QString &vigencia, const QString &rota,
                         const QString &acessarOrigem = QStringLiteral("NAO ESPECIFICADO"),
                         const QString &chaveOrigem = {},
                         const QString &acessarDestino = QStringLiteral("NAO ESPECIFICADO"),
                         const QString &chaveDestino = {});
    // The reference returned stays valid only until the tariff list changes.
    TarifaDeFrete &addTarifa(const QString &tabela, const QString &vigencia, const QString &rota, const QString &tarifa);
    void setIcms(const QString &de, const QString &ate, double contribuinte, double naoContribuinte);

    QList<RotaRelacionada> relacionamentosDaRota(const QString &tabela, const QString &vigencia,
                                                 const QString &rota) override;
    QList<RotaRelacionada> rotasDoGrupo(const QString &tabela, const QString &vigencia, const QString &chave) override;
    QList<RotaRelacionada> relacionamentosDaVigencia(const QString &tabela, const QString &vigencia) override;
    std::optional<RotaDeFrete> rota(const QString &tabela, const QString &vigencia, const QString &rota) override;
    std::optional<DescontoDaRota> desconto(const QString &tabela, const QString &vigencia, const QString &rota) override;
    QList<TarifaDeFrete> tarifas(const QString &tabela, const QString &vigencia, const QString &rota) override;
    std::optional<AliquotasDeIcms> icms(const QString &ufOrigem, const QString &ufDestino) override;
    std::optional<double> icmsDiferenciado(const QString &cnpj) override;
    std::optional<double> aliquotaDeIss(const QString &uf, const QString &cidade) override;
    std::optional<double> tarifaDeColetaPorPeso(double peso) override;
    bool tabelaExiste(const QString &tabela) override;
    std::optional<QString> primeiraRotaPropriaOuDirigido(const QString &tabela) override;
    QList<ParDeAcesso> paresDeAcesso(const QString &tabela) override;
    // Returns the matches sorted by version and then route, whatever order they were added in.
    QList<RotaDeFrete> rotas(const ConsultaDeRotas &consulta) override;
};

} // namespace cv::freight::teste
