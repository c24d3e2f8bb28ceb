#!/bin/sh
# Makes the certificates the TLS tests use; they are committed, so tests need no openssl.
# A test CA; a server certificate for 127.0.0.1 and one for another host name, both
# signed by it for a hundred years; one signed by it that expired in 2001; and one for
# 127.0.0.1 that signs itself. All servers share one key.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
days=36500

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/ca-key.pem" -out ca.pem -days $days \
    -subj "/CN=Guildkeep test CA" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl genrsa -out server-key.pem 2048 2>/dev/null

sign() { # <name> <subjectAltName> [start end]
    openssl req -new -key server-key.pem -subj "/CN=$1" -out "$work/$1.csr"
    printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$2" \
        >"$work/$1.ext"
    if [ $# -eq 4 ]; then
        mkdir -p "$work/ca/newcerts"
        : >"$work/ca/index.txt"
        echo 01 >"$work/ca/serial"
        cat >"$work/ca.cnf" <<CNF
[ca]
default_ca = test
[test]
dir = $work/ca
database = \$dir/index.txt
new_certs_dir = \$dir/newcerts
serial = \$dir/serial
default_md = sha256
policy = anything
[anything]
commonName = supplied
CNF
        openssl ca -batch -config "$work/ca.cnf" -cert ca.pem -keyfile "$work/ca-key.pem" \
            -in "$work/$1.csr" -out "$1.pem" -startdate "$3" -enddate "$4" \
            -extfile "$work/$1.ext" -notext 2>/dev/null
    else
        openssl x509 -req -in "$work/$1.csr" -CA ca.pem -CAkey "$work/ca-key.pem" \
            -CAcreateserial -CAserial "$work/serial" -days $days -sha256 \
            -extfile "$work/$1.ext" -out "$1.pem" 2>/dev/null
    fi
}
sign server "IP:127.0.0.1"
sign wrong-host "DNS:other.example"
sign expired "IP:127.0.0.1" 20000101000000Z 20010101000000Z
openssl req -x509 -key server-key.pem -out self-signed.pem -days $days -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1" 2>/dev/null
