#pragma once
// Drivers of the tests only (never registered by the product): one that publishes every
// operation, one that publishes none, both counting their live objects.
#include "collection/engine/Cobranca.h"
#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/Titulo.h"

namespace cv::collection::teste {

inline int driversVivos = 0;

class DriverContado : public DriverDeBanco {
public:
    DriverContado() { ++driversVivos; }
    ~DriverContado() override { --driversVivos; }
};

// Free field: the title's NossoNumero as it stands, so a test chooses the 25 digits.
class DriverCompleto : public DriverContado {
public:
    DriverCompleto()
    {
        publicar<GetNomeBanco>([] { return QStringLiteral("BANCO DE TESTE"); });
        publicar<CalcularDigitoNossoNumero>([](const TbolTitulo &t) { return t.NossoNumero.right(1); });
        publicar<GetCampoLivreCodigoBarra>([](const TbolTitulo &t) { return t.NossoNumero; });
        publicar<FormatarBoleto>([](const TbolTitulo &, QString &agencia, QString &nosso, QString &, QString &especie) {
            agencia = QStringLiteral("1234/56789-0");
            nosso.clear();
            especie = QStringLiteral("DM");
        });
        publicar<GerarRemessa>([](TbolCobranca &c, QStringList &linhas) {
            linhas.append(QString::number(c.Titulos.Count()));
            return true;
        });
        publicar<LerRetorno>([](TbolCobranca &c, const QStringList &linhas) {
            for (const QString &l : linhas) {
                TbolTitulo t;
                t.NossoNumero = l;
                c.Titulos.Adicionar(t);
            }
            return true;
        });
    }
};

class DriverVazio : public DriverContado {};

// Registers a driver class for the life of one test.
class DriverRegistrado {
public:
    template <class D>
    static DriverRegistrado de(const QString &codigo)
    {
        return DriverRegistrado(QStringLiteral("TbolBanco") + codigo,
                                [] { return std::unique_ptr<DriverDeBanco>(new D); });
    }
    ~DriverRegistrado() { removeDriver(m_nome); }

private:
    DriverRegistrado(const QString &nome, FabricaDeDriver f) : m_nome(nome) { registraDriver(nome, std::move(f)); }
    QString m_nome;
};

}  // namespace cv::collection::teste
