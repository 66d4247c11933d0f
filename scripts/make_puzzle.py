#!/usr/bin/env python3
# Makes a murvel puzzle file with a unique solution: random groups, a solution, givens thinned out.
# usage: make_puzzle.py COLUMNS ROWS SEED OUT
import random, struct, sys
def partition(W,H,rng):
    # random groups of size 1..5 by growing regions
    g=[[0]*W for _ in range(H)]; n=0
    cells=[(x,y) for y in range(H) for x in range(W)]
    for (x,y) in cells:
        if g[y][x]: continue
        n+=1; target=rng.choice([2,3,4,5,5,4,3]); members=[(x,y)]; g[y][x]=n
        while len(members)<target:
            fr=[(a+dx,b+dy) for (a,b) in members for dx,dy in ((1,0),(-1,0),(0,1),(0,-1)) if 0<=a+dx<W and 0<=b+dy<H and not g[b+dy][a+dx]]
            if not fr: break
            a,b=rng.choice(fr); g[b][a]=n; members.append((a,b))
    return g,n
def solve(W,H,g,rng,grid=None,count=False):
    size={}
    for y in range(H):
        for x in range(W): size[g[y][x]]=size.get(g[y][x],0)+1
    grid=[row[:] for row in grid] if grid else [[0]*W for _ in range(H)]
    order=[(x,y) for y in range(H) for x in range(W)]
    sols=[]
    def ok(x,y,d):
        for dy in (-1,0,1):
            for dx in (-1,0,1):
                a,b=x+dx,y+dy
                if (dx or dy) and 0<=a<W and 0<=b<H and grid[b][a]==d: return False
        for b in range(H):
            for a in range(W):
                if (a,b)!=(x,y) and g[b][a]==g[y][x] and grid[b][a]==d: return False
        return True
    def rec(i):
        if i==len(order):
            sols.append([r[:] for r in grid]); return len(sols)>=(2 if count else 1)
        x,y=order[i]
        if grid[y][x]: return rec(i+1)
        ds=list(range(1,size[g[y][x]]+1)); rng.shuffle(ds)
        for d in ds:
            if ok(x,y,d):
                grid[y][x]=d
                if rec(i+1): return True
                grid[y][x]=0
        return False
    rec(0)
    return sols
def write(path,W,H,g,givens,mode=1):
    # lines, options per formGroups, group, status, digit
    size={}
    for y in range(H):
        for x in range(W): size[g[y][x]]=size.get(g[y][x],0)+1
    words=[]
    for y in range(H):
        for x in range(W):
            l=0
            if x==0 or g[y][x-1]!=g[y][x]: l|=1
            if y==0 or g[y-1][x]!=g[y][x]: l|=2
            if x==W-1 or g[y][x+1]!=g[y][x]: l|=4
            if y==H-1 or g[y+1][x]!=g[y][x]: l|=8
            words.append(l)
    data=b"murx"+bytes([H,W,mode,0])
    cells=[]
    for y in range(H):
        for x in range(W):
            d=givens[y][x]; opts=(1<<d) if d else ((1<<(size[g[y][x]]+1))-2)
            if not d:
                for b2 in range(H):
                    for a2 in range(W):
                        e=givens[b2][a2]
                        if e and (g[b2][a2]==g[y][x] or (abs(a2-x)<=1 and abs(b2-y)<=1)): opts&=~(1<<e)
            cells.append(words[y*W+x] | opts<<8 | g[y][x]<<16 | (1 if d else 0)<<24 | d<<28)
    cells += [0]*(225-len(cells))
    data += b"".join(struct.pack("<I",c) for c in cells)
    assert len(data)==908
    open(path,"wb").write(data)
if __name__=="__main__":
    W,H,seed,out=int(sys.argv[1]),int(sys.argv[2]),int(sys.argv[3]),sys.argv[4]
    rng=random.Random(seed)
    while True:
        g,n=partition(W,H,rng)
        # renumber in reading order
        ren={};k=0
        for y in range(H):
            for x in range(W):
                if g[y][x] not in ren: k+=1; ren[g[y][x]]=k
        g=[[ren[v] for v in row] for row in g]
        s=solve(W,H,g,rng)
        if s: break
    sol=s[0]
    givens=[r[:] for r in sol]
    cells=[(x,y) for y in range(H) for x in range(W)]; rng.shuffle(cells)
    for (x,y) in cells:
        keep=givens[y][x]; givens[y][x]=0
        if len(solve(W,H,g,rng,givens,count=True))!=1: givens[y][x]=keep
    write(out,W,H,g,givens)
    print("\n".join("".join(str(v) for v in r) for r in givens)); print()
    print("\n".join("".join(str(v) for v in r) for r in sol))
